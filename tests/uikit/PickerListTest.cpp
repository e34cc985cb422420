/*
 * Selects items in a picker list by index and by taps on its dropped list, and checks the
 * selection, the text shown and the events. picker() listens for changes only after it has set the
 * first selection, so the recorded indexes begin with what a test does. An index outside the items
 * becomes -1, which stands for no selection.
 */
#include "uikit/PickerList.h"

#include <any>

#include "KitFixture.h"
#include "display/TextField.h"

namespace {

class PickerListTest : public KitFixture {
 protected:
  std::shared_ptr<uikit::PickerList> picker(int selected) {
    auto p = std::make_shared<uikit::PickerList>(std::vector<std::string>{"0", "50 ", "100", "500"}, theme);
    p->setSelectedIndex(selected);
    p->addEventListener(uikit::PickerList::CHANGE,
                        [this](display::Event& e) { changes.push_back(std::any_cast<int>(e.data())); });
    return put(p, 200, 100);
  }
  // Reads the text of the first text field among the picker's children, or "?" if it has none.
  std::string shown(uikit::PickerList& p) {
    for (const auto& c : p.children()) {
      if (auto* t = dynamic_cast<display::TextField*>(c.get())) return t->text();
    }
    return "?";
  }
  std::vector<int> changes;
};

TEST_F(PickerListTest, SelectionAndNoneAreShown) {
  auto p = picker(1);
  EXPECT_EQ(p->selectedIndex(), 1);
  EXPECT_EQ(p->selectedItem(), "50 ");
  EXPECT_EQ(shown(*p), "50 ");
  // Four items make 0 to 3 valid, so 4 and -7 both select nothing.
  struct Case {
    int set, expect;
  } cases[] = {{3, 3}, {4, -1}, {2, 2}, {-7, -1}, {0, 0}};
  for (const auto& c : cases) {
    p->setSelectedIndex(c.set);
    EXPECT_EQ(p->selectedIndex(), c.expect) << c.set;
  }
  EXPECT_EQ(changes, (std::vector<int>{3, -1, 2, -1, 0}));
  p->setSelectedIndex(-1);
  p->setPrompt("―");
  harness->step();
  EXPECT_EQ(p->selectedItem(), "");
  EXPECT_EQ(shown(*p), "―");
}

TEST_F(PickerListTest, ChoosingFromTheDroppedListSelectsAndCloses) {
  auto p = picker(-1);
  tapOn(*p);
  ASSERT_TRUE(p->isOpen());
  // Held here so that the list can still be asked for its parent after it has closed.
  auto list = p->list();
  EXPECT_GE(list->getBounds(&stage()).y, p->getBounds(&stage()).bottom());  // drops below
  auto item = list->getChildByName("item3");
  ASSERT_TRUE(item);
  tapOn(*item);
  EXPECT_FALSE(p->isOpen());
  EXPECT_EQ(list->parent(), nullptr);
  EXPECT_EQ(p->selectedIndex(), 3);
  EXPECT_EQ(changes, std::vector<int>{3});
}

TEST_F(PickerListTest, ATouchOutsideClosesWithoutAChange) {
  auto p = picker(2);
  std::vector<std::string> log;
  record(*p, log, {uikit::PickerList::OPEN, uikit::PickerList::CLOSE});
  tapOn(*p);
  ASSERT_TRUE(p->isOpen());
  harness->tap(10, 400);
  EXPECT_FALSE(p->isOpen());
  EXPECT_EQ(p->selectedIndex(), 2);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(log, (std::vector<std::string>{"open", "close"}));
}

TEST_F(PickerListTest, NearTheBottomTheListOpensAbove) {
  auto p = picker(0);
  p->setY(stage().stageHeight() - 40);
  harness->step();
  p->openList();
  ASSERT_TRUE(p->isOpen());
  EXPECT_LE(p->list()->getBounds(&stage()).bottom(), p->getBounds(&stage()).y);
}

TEST_F(PickerListTest, FewerItemsDropASelectionThatNoLongerExists) {
  auto p = picker(3);
  p->setItems({"0枚", "1枚", "2枚"});
  // Index 3 was valid with four items; three leave only 0 to 2.
  EXPECT_EQ(p->selectedIndex(), -1);
  p->setItems({"a", "b"});
  p->setSelectedIndex(1);
  p->setItems({"x", "y", "z"});
  // The selection is kept by index, not by text: it was "b" and is now "y".
  EXPECT_EQ(p->selectedIndex(), 1);
}

}  // namespace
