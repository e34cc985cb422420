// The card sets: the table swaps its pictures for the chosen set while it is
// shown and frees the old one; a set whose files are missing changes nothing;
// the program's dumps name the chosen set's pictures.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/CardSets.h"
#include "game/TableSceneFixture.h"
#include "game/view/CardViewManager.h"
#include "platform/ShareDir.h"
#include "playingcards/setting/Extra.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using poker::Extra;

bool endsWith(const std::string& s, const std::string& tail) {
  // The length is compared first because the subtraction would wrap round for a text shorter than
  // its tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class CardSetsTest : public TableSceneFixture {
 protected:
  void TearDown() override {
    // The next test's store starts with the plain set.
    poker::CardView::setPictureSet("", false);
    TableSceneFixture::TearDown();
  }
  static void choose(bool fourColour, bool bigIndex) {
    // Both options are stored before updateSetting, so the director reads the new pair at once and
    // not one new value beside an old one. The table must be open.
    Extra::i().set(Extra::DECK4, fourColour ? 1 : 0);
    Extra::i().set(Extra::BIG_INDEX, bigIndex ? 1 : 0);
    table()->director().updateSetting();
  }
  // The texture names the table's cards show now.
  static std::vector<std::string> shownPictures() {
    std::vector<std::string> out;
    for (const auto& card : table()->director().getCardViewManager().getCards()) {
      const auto& image = card->shownImage();
      // A card without a picture still takes a place in the list, so entry i belongs to card i and
      // the test can name the card that failed.
      out.push_back(image && image->texture() ? image->texture()->name() : "");
    }
    return out;
  }
};

TEST_F(CardSetsTest, TheChosenSetReplacesThePicturesAtOnceAndTheOldOneIsFreed) {
  ASSERT_TRUE(openTable());
  ASSERT_TRUE(runToHumanInput(poker::HumanInput::BETTING));
  auto& cards = table()->director().getCardViewManager().getCards();
  ASSERT_EQ(cards.size(), 54u);
  std::vector<std::weak_ptr<display::Texture>> plain;
  for (const auto& card : cards)
    plain.push_back(card->shownImage()->texture());
  // Marks of the other sets begin with '@', so a name without one shows that the table opened with
  // the plain pictures.
  for (const auto& name : shownPictures())
    EXPECT_EQ(name.find('@'), std::string::npos) << name;

  struct Case {
    bool fourColour, bigIndex;
    const char* mark;
  };
  // Each case starts from the set the case before left, so the swaps also go from one marked set
  // to another and back to plain.
  for (const Case& c :
       {Case{true, false, "@4c"}, Case{false, true, "@big"}, Case{true, true, "@4c-big"}, Case{false, false, ""}}) {
    SCOPED_TRACE(c.mark);
    // Weak pointers, because a shared one would keep the old textures alive by itself. They are
    // taken anew for each case, so what must be gone is the set just replaced, and it must be gone
    // by the time choose returns, with no frame in between.
    std::vector<std::weak_ptr<display::Texture>> before;
    for (const auto& card : cards)
      before.push_back(card->shownImage()->texture());
    choose(c.fourColour, c.bigIndex);
    const auto names = shownPictures();
    for (std::size_t i = 0; i < names.size(); ++i) {
      // An empty name means that the card lost its picture in the swap, so the test stops there
      // and names the card.
      ASSERT_FALSE(names[i].empty()) << cards[i]->mCardStr;
      EXPECT_TRUE(endsWith(names[i], std::string("MC") + c.mark)) << names[i];
      EXPECT_TRUE(before[i].expired()) << names[i] << ": the old picture is still held";
    }
    EXPECT_EQ(poker::card_sets::active(app->context()->mainAssets()),
              (poker::card_sets::Choice{c.fourColour, c.bigIndex}));
  }
  // The game goes on with the plain set back.
  harness->wait(0.5);
  // Changing the set in the middle of a betting turn must not end or skip that turn.
  EXPECT_EQ(table()->director().humanInput(), poker::HumanInput::BETTING);
}

TEST_F(CardSetsTest, ASetWhoseFilesAreMissingLeavesTheStoreAsItWas) {
  ASSERT_TRUE(openTable());
  const auto store = app->context()->mainAssets();
  // The process id keeps test programs running side by side out of each other's folder.
  const fs::path empty = fs::temp_directory_path() / ("poker-no-sets-" + std::to_string(::getpid()));
  // The atlas folder exists but holds nothing, so it is the files that are missing, not the
  // folder.
  fs::create_directories(empty / "atlas");
  EXPECT_FALSE(poker::card_sets::use(store, {true, false}, empty.string()));
  EXPECT_EQ(poker::card_sets::active(store), poker::card_sets::Choice{});
  EXPECT_TRUE(store->findTexture("S01MC"));
  EXPECT_EQ(poker::CardView::pictureMark(), "");
  fs::remove_all(empty);
  // The same store now takes the set from the real folder, so the failed attempt left it usable.
  // The new textures have names of their own: S01MC@4c comes in and S01MC goes.
  EXPECT_TRUE(poker::card_sets::use(store, {true, false}, platform::shareDir()));
  EXPECT_TRUE(store->findTexture("S01MC@4c"));
  EXPECT_FALSE(store->findTexture("S01MC")) << "the plain set is dropped";
}

// The images of every card view in a dump, with their texture names.
void cardPictures(const json& node, std::vector<std::string>& out, bool inCard = false) {
  // A dump that could not be parsed is no object either. It then yields no pictures, and the count
  // in the test fails instead of the parse throwing.
  if (!node.is_object()) return;
  // The next line tests inCard and not this value, so a texture on the card's own node is left out
  // and those of the nodes below it are taken.
  const bool card = inCard || node.value("type", "") == "CardView";
  if (inCard && node.contains("texture") && node.value("visible", true)) out.push_back(node.value("texture", ""));
  for (const auto& child : node.value("children", json::array()))
    cardPictures(child, out, card);
}

// The options are kept as text because they go straight into the shell command and the folder's
// name.
struct ProgramCase {
  const char* deck4;
  const char* bigIndex;
  const char* mark;
  const char* size;
};

class CardSetsProgramTest : public ::testing::TestWithParam<ProgramCase> {};

// Two programs share one data folder: poker-cli stores the options there, then the game starts on
// them and writes its dumps. The order matters, as the game has no option for the card set on its
// command line.
TEST_P(CardSetsProgramTest, TheDumpsNameTheChosenSetsPictures) {
  const ProgramCase& c = GetParam();
  const char* bin = std::getenv("POKER_BIN_DIR");
  const char* source = std::getenv("POKER_SOURCE_DIR");
  // The two variables are tested before a path is built from them, since a path cannot be made
  // from a null pointer.
  if (!bin || !source || !fs::exists(fs::path(bin) / "poker")) GTEST_SKIP() << "the poker program is not built";
  // Size and options are part of the name, so the cases stay apart within one process too: deck4 1
  // and bigIndex 0 end in "-640x1136-10".
  const fs::path dir = fs::temp_directory_path() / ("poker-cards-" + std::to_string(::getpid()) + "-" + c.size + "-" +
                                                    std::string(c.deck4) + c.bigIndex);
  fs::create_directories(dir);
  std::ostringstream cli, game;
  // The doubled backslashes leave \n in the command for printf to turn into line ends, one setting
  // a line.
  cli << "printf 'setS playerNum 8\\nsetX deck4 " << c.deck4 << "\\nsetX bigIndex " << c.bigIndex << "\\n' | "
      << testsupport::quoted(fs::path(bin) / "poker-cli") << " --data-dir " << testsupport::quoted(dir);
  game << testsupport::quoted(fs::path(bin) / "poker") << " --headless --lang en --size " << c.size << " --data-dir "
       << testsupport::quoted(dir) << " --script "
       << testsupport::quoted(fs::path(source) / "tests/game/scripts/cards-en.script");
  std::string output;
  ASSERT_EQ(testsupport::runShell(dir, cli.str(), &output), 0) << output;
  ASSERT_EQ(testsupport::runShell(dir, game.str(), &output), 0) << output;
  // Both programs have returned 0 by here, so a texture that was not found has to be looked for in
  // the output.
  EXPECT_EQ(output.find("not in the store"), std::string::npos) << output;
  for (const char* file : {"cards-turn.json", "cards-showdown.json"}) {
    SCOPED_TRACE(file);
    std::ifstream in(dir / file);
    const json dump = json::parse(in, nullptr, false);
    std::vector<std::string> pictures;
    cardPictures(dump, pictures);
    // 8 seats of 5 cards at least, the stock's backs besides.
    EXPECT_GE(pictures.size(), 40u);
    for (const auto& name : pictures) {
      EXPECT_TRUE(endsWith(name, std::string("MC") + c.mark)) << name;
      if (*c.mark == 0) {
        EXPECT_EQ(name.find('@'), std::string::npos) << name;
      }
    }
  }
  // Reached when no assertion stopped the test; after a stop the folder stays, with its dumps to
  // look at.
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Sets, CardSetsProgramTest,
                         ::testing::Values(ProgramCase{"0", "0", "", "640x1136"},
                                           ProgramCase{"1", "0", "@4c", "640x1136"},
                                           ProgramCase{"0", "1", "@big", "1536x2048"},
                                           ProgramCase{"1", "1", "@4c-big", "1536x2048"}),
                         [](const ::testing::TestParamInfo<ProgramCase>& info) {
                           // Test names may hold letters, digits and underscores, so the '@' is
                           // skipped and '-' replaced: "@4c-big" becomes "4c_big".
                           std::string name = *info.param.mark ? info.param.mark + 1 : "plain";
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

}  // namespace
