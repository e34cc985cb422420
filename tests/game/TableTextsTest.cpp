// No text of the table lies on another, no seat label on a card's rank index
// and nothing is off the screen, at every seat count, screen shape and
// language, in each state of a round and at the game's end.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "display/TextField.h"
#include "game/TableSceneFixture.h"
#include "game/view/GameCompletePopup.h"
#include "game/view/animation/AnimationManager.h"
#include "game/view/animation/GameEndAnimation.h"
#include "game/view/animation/RoundEndAnimation.h"
#include "game/view/button/BettingButtonManager.h"
#include "game/view/button/ChangeButtonManager.h"
#include "game/view/infoView/BetView.h"
#include "game/view/infoView/BettingActionView.h"
#include "game/view/infoView/PlayerInfoView.h"
#include "game/view/infoView/PokerHandView.h"
#include "playingcards/setting/Extra.h"

namespace {

using poker::GameScene;

// One visible text as collect() finds it. Two texts are excused from the overlap check only when
// they share a group that is not null.
struct Shown {
  std::string text;
  display::Rectangle at;
  // A seat label or the human's panel: kept off the turned cards' rank indices.
  bool label = false;
  // One piece of the same element (a panel's two lines, a popup's rows).
  const display::DisplayObject* group = nullptr;
};

class TableTextsTest : public TableSceneFixture {
 protected:
  // The least room between a seat label and any other text.
  static constexpr double LABEL_ROOM = 2;

  // The texts shown on the stage, where their glyphs lie; those behind the
  // result popup are hidden by it.
  void collect(display::DisplayObject& o, const display::DisplayObject* group, bool label, std::vector<Shown>& out) {
    // A hidden or fully transparent object ends the walk here, so its children are not listed
    // either.
    if (!o.visible() || o.alpha() <= 0) return;
    // The innermost of these wins: a button inside a popup is a group of its own.
    if (dynamic_cast<poker::Popup*>(&o) || dynamic_cast<poker::PlayerInfoView*>(&o) ||
        dynamic_cast<display::ButtonCustom*>(&o))
      group = &o;
    // Once set, the mark holds for the whole subtree; it is passed by value, so siblings are not
    // touched.
    if (dynamic_cast<poker::BetView*>(&o) || dynamic_cast<poker::BettingActionView*>(&o) ||
        dynamic_cast<poker::PokerHandView*>(&o) || dynamic_cast<display::ButtonCustom*>(&o))
      label = true;
    // Only a panel sitting directly in the human's view counts as a label. This needs the table to
    // be the current scene, since human() reads it from there.
    if (auto* info = dynamic_cast<poker::PlayerInfoView*>(&o)) {
      label = label || info->parent() == human().get();
    }
    if (auto* t = dynamic_cast<display::TextField*>(&o)) {
      if (!t->text().empty()) {
        // The glyph box is taken through the matrix to the root, so texts from different parents
        // can be compared with each other and with the stage size.
        out.push_back({t->text(), t->getTransformationMatrix(nullptr).transformRect(t->glyphBounds()), label, group});
      }
      return;
    }
    if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(&o)) {
      for (const auto& child : c->children())
        collect(*child, group, label, out);
    }
  }

  // What is wrong with the screen now, one line each.
  std::vector<std::string> faults(GameScene& scene) {
    std::vector<Shown> texts;
    collect(harness->stage(), nullptr, false, texts);
    const auto popup = scene.director().getAnimationManager().gameEndAnimation()->popup();
    std::optional<display::Rectangle> cover;
    // Set only while the popup is really on the stage; otherwise nothing is treated as covered.
    if (popup && popup->getPopupParent() && shown(popup.get())) cover = popup->background()->getBounds(nullptr);
    std::vector<std::string> out;
    const double w = harness->stage().stageWidth(), h = harness->stage().stageHeight();
    // A text that touches the popup's background even in part is dropped, unless its group is the
    // popup itself.
    std::erase_if(texts, [&](const Shown& s) { return cover && s.group != popup.get() && cover->intersects(s.at); });
    auto where = [](const Shown& s) {
      std::ostringstream o;
      o << '"' << s.text << "\" (" << s.at.x << ", " << s.at.y << ", " << s.at.width << "x" << s.at.height << ")";
      return o.str();
    };
    for (std::size_t a = 0; a < texts.size(); ++a) {
      const display::Rectangle& r = texts[a].at;
      // Half a unit is allowed for rounding: a left edge at -0.4 passes, one at -0.6 is reported.
      if (r.x < -0.5 || r.y < -0.5 || r.right() > w + 0.5 || r.bottom() > h + 0.5)
        out.push_back(where(texts[a]) + " is off the screen");
      for (std::size_t b = a + 1; b < texts.size(); ++b) {
        if (texts[a].group && texts[a].group == texts[b].group) continue;
        if (r.intersects(texts[b].at)) out.push_back(where(texts[a]) + " lies on " + where(texts[b]));
      }
    }
    const auto& seats = scene.director().getPlayerViewManager().getPlayers();
    for (const auto& seat : seats) {
      // A label names no seat: it is read as the nearest seat's.
      for (display::DisplayObject* label : seat->shownLabels()) {
        std::vector<Shown> own;
        // The same walk as for the whole screen, started at the label, so the boxes come out equal
        // to those in texts. The test for a label's own parts below relies on that.
        collect(*label, nullptr, true, own);
        std::erase_if(own, [&](const Shown& t) { return cover && cover->intersects(t.at); });
        if (own.empty()) continue;
        // The union box stands for the whole label, but a report shows only the first text of it.
        // The check for empty above is needed for front().
        Shown all = own.front();
        for (const Shown& t : own)
          all.at = all.at.united(t.at);
        const display::Point c{all.at.x + all.at.width / 2, all.at.y + all.at.height / 2};
        auto distance = [&](const poker::PlayerView& s) {
          const display::Point o = s.labelAnchor();
          return std::hypot(c.x - o.x, c.y - o.y);
        };
        for (const auto& other : seats) {
          // A tie is a fault too: a label whose centre is 50 from both anchors could be read as
          // either seat's.
          if (other != seat && distance(*other) <= distance(*seat))
            out.push_back(where(all) + " of " + seat->getName() + " lies nearer " + other->getName());
        }
        // Right beside another text the two read as one ("Taro (D)Three of a Kind").
        for (const Shown& t : texts) {
          // Boxes are compared, not words, since two seats can show the same text.
          const bool part = std::any_of(own.begin(), own.end(), [&](const Shown& o) { return o.at == t.at; });
          for (const Shown& o : own) {
            if (!part && o.at.inflated(LABEL_ROOM, LABEL_ROOM).intersects(t.at))
              out.push_back(where(o) + " lies right beside " + where(t));
          }
        }
      }
      for (const auto& card : seat->getCards()) {
        if (!card->getFaceUp() || !shown(card.get())) continue;
        const display::Rectangle face = card->getBounds(card.get());
        // The rank index is taken as the top left corner of the face, 20 by 45 on a face of 100 by
        // 150. It is measured in the card's own coordinates and then transformed, so it follows a
        // turned or scaled card.
        const display::Rectangle index =
            card->getTransformationMatrix(nullptr).transformRect({face.x, face.y, face.width * 0.2, face.height * 0.3});
        if (cover && cover->intersects(index)) continue;
        for (const auto& t : texts) {
          if (t.label && t.at.intersects(index)) out.push_back(where(t) + " lies on the index of " + card->mCardStr);
        }
      }
    }
    return out;
  }

  // Checks the screen at each size, back at the first one after.
  void checkAtEverySize(GameScene& scene, const std::string& state) {
    for (const char* size : {"640 1136", "640 960", "1536 2048", "1280 800"}) {
      ASSERT_TRUE(harness->runScript(std::string("resize ") + size + "\nwait 0.05\n").ok);
      const auto fs = faults(scene);
      // These failures are not fatal, so one run reports every fault at all four sizes.
      for (const auto& f : fs)
        ADD_FAILURE() << mCase << ", " << state << ", " << size << ": " << f;
      if (!fs.empty()) {
        // Spaces and commas become underscores so that the path stays one word in the script: "ja,
        // 2 seats" at "640 1136" gives "t-ja__2_seats-betting-640_1136.png". The dump adds ".json"
        // to that.
        std::string n = "/tmp/lbl/t-" + mCase + "-" + state + "-" + size + ".png";
        for (auto& ch : n)
          if (ch == ' ' || ch == ',') ch = '_';
        (void)harness->runScript("shot " + n + "\ndump " + n + ".json\n");
      }
    }
    ASSERT_TRUE(harness->runScript("resize 640 1136\nwait 0.05\n").ok);
  }

  // Made to be called over and over from a runUntil condition: it taps at most one button, and
  // does nothing while neither is open or the UI timeline still has work.
  void tapCheckOrCall(GameScene& scene) {
    auto& director = scene.director();
    for (const auto i : {poker::BettingButtonManager::CHECK, poker::BettingButtonManager::CALL}) {
      const auto* b = director.getBettingButtonManager().button(i).get();
      if (shown(b) && b->touchable() && !director.getUITimeline()->hasPending()) {
        harness->tapOn(*b);
        return;
      }
    }
  }

  // A game of two rounds at every seat count in both languages, looked at in each state.
  void checkEveryGame(bool upright);

  // Names the language, seat count and label style being played, for failure messages and picture
  // names.
  std::string mCase;
};

TEST_F(TableTextsTest, NoTextOnAnotherAtEverySeatCountScreenAndLanguageInEveryState) {
  checkEveryGame(false);
}

TEST_F(TableTextsTest, NoTextOnAnotherWithUprightLabelsAtEverySeatCountScreenAndLanguageInEveryState) {
  checkEveryGame(true);
}

// Plays 14 games, two languages by seven seat counts, and looks at four states in four sizes: 224
// screens a call.
void TableTextsTest::checkEveryGame(bool upright) {
  for (const char* lang : {"ja", "en"}) {
    for (int seats = 2; seats <= 8; ++seats) {
      mCase = std::string(lang) + ", " + std::to_string(seats) + " seats" + (upright ? ", upright" : "");
      SCOPED_TRACE(mCase);
      // Must come before the settings below, because it replaces the records and reloads the
      // stores. It also restarts the seeded draws, so no game depends on the one before.
      freshStart();
      useLanguage(lang);
      if (upright) poker::Extra::i().set(poker::Extra::UPRIGHT, poker::Extra::ON);
      // Two rounds are the fewest that show both the next round button and, after the last round,
      // the result popup.
      setRule(poker::Rule::ROUND_NUM, 2);
      setSetting(poker::Setting::PLAYER_NUM, seats);
      setSetting(poker::Setting::GAME_SPEED, 300);
      auto scene = openTable();
      ASSERT_TRUE(scene);
      auto& director = scene->director();
      ASSERT_TRUE(runToHumanInput(poker::HumanInput::BETTING));
      checkAtEverySize(*scene, "betting");

      auto& betting = director.getBettingButtonManager();
      const auto& call = shown(betting.button(poker::BettingButtonManager::CHECK).get())
                             ? betting.button(poker::BettingButtonManager::CHECK)
                             : betting.button(poker::BettingButtonManager::CALL);
      harness->tapOn(*call);
      // The condition acts as well as tests: if betting comes back to the human, it is answered
      // until the exchange opens.
      ASSERT_TRUE(runUntil([&] {
        tapCheckOrCall(*scene);
        return director.humanInput() == poker::HumanInput::CHANGE && !director.getUITimeline()->hasPending();
      }));
      // Index 4 is the fifth card, so the hand must hold at least five. The exchange is then
      // looked at with a card tapped.
      tapHumanCard(4);
      harness->wait(0.5);
      checkAtEverySize(*scene, "exchange");

      auto& am = director.getAnimationManager();
      // Check or call on, keep the rest of the hand, up to the showdown.
      ASSERT_TRUE(runUntil(
          [&] {
            tapCheckOrCall(*scene);
            // A card was tapped in this round, so the exchange goes through the execute button;
            // the second round taps none and uses the pass button.
            const auto* change = director.getChangeButtonManager().executeButton().get();
            if (shown(change) && change->touchable() && !director.getUITimeline()->hasPending())
              harness->tapOn(*change);
            return shown(am.roundEndAnimation()->nextRoundButton().get());
          },
          120));
      checkAtEverySize(*scene, "showdown");

      harness->tapOn(*am.roundEndAnimation()->nextRoundButton());
      ASSERT_TRUE(runUntil(
          [&] {
            tapCheckOrCall(*scene);
            const auto* keep = director.getChangeButtonManager().passButton().get();
            if (shown(keep) && keep->touchable() && !director.getUITimeline()->hasPending()) harness->tapOn(*keep);
            const auto popup = am.gameEndAnimation()->popup();
            // Waits for full opacity, since collect() already takes in a popup that is still
            // fading in.
            return popup && popup->getPopupParent() && popup->alpha() == 1;
          },
          120));
      checkAtEverySize(*scene, "game end");
    }
  }
}

}  // namespace
