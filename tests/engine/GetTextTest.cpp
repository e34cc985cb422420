#include "playingcards/gettext/GetText.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "Config.h"
#include "Translate.h"
#include "engine/ParserTestSupport.h"
#include "playingcards/gettext/EmbeddedCatalogue.h"

namespace poker {
namespace {

// GetText is one shared instance: each test sets the language it needs and
// the fixture gives the language found before the test back to the tests
// that follow in the same process.
class GetTextTest : public ::testing::Test {
 protected:
  void SetUp() override { mLanguage = GetText::i().language(); }
  void TearDown() override { GetText::i().init(mLanguage); }

  std::string mLanguage;
};

TEST_F(GetTextTest, EmbeddedCatalogueParsesAndNamesTheApp) {
  const Parser::Outcome out = Parser::parse(EmbeddedCatalogue::enMo());
  ASSERT_TRUE(out.ok()) << out.error;
  EXPECT_EQ(out.result->charset, "UTF-8");
  EXPECT_EQ(out.result->translation.at(Config::APP_DISP_NAME), "Poker");

  GetText::i().init("en");
  EXPECT_EQ(_("ポーカー"), "Poker");
}

TEST_F(GetTextTest, LanguageChoosesTheCatalogue) {
  struct Case {
    const char* lang;
    const char* known;    // lookup of "ポーカー"
    const char* missing;  // lookup of an id the catalogue lacks
  };
  const Case cases[] = {
      {"ja", "ポーカー", "カタログにない文"},
      {"en", "Poker", ""},
      {"fr", "Poker", ""},
      {"zh-Hans", "Poker", ""},
      {"", "Poker", ""},
  };
  for (const Case& c : cases) {
    GetText::i().init(c.lang);
    EXPECT_EQ(GetText::i().language(), c.lang);
    EXPECT_EQ(_("ポーカー"), c.known) << c.lang;
    EXPECT_EQ(_("カタログにない文"), c.missing) << c.lang;
  }
}

TEST_F(GetTextTest, EmptyIdGivesTheHeaderOutsideJapanese) {
  GetText::i().init("en");
  EXPECT_NE(_("").find("charset=UTF-8"), std::string::npos);
  EXPECT_EQ(GetText::i().charset(), "UTF-8");
  GetText::i().init("ja");
  EXPECT_EQ(_(""), "");
}

TEST_F(GetTextTest, BrokenCatalogueLeavesEmptyTexts) {
  GetText& g = GetText::i();
  g.init("en");
  auto bad = testing::buildMo({{"ポーカー", "Poker"}});
  bad.pop_back();
  EXPECT_FALSE(g.install(bad));
  EXPECT_FALSE(g.translations().has_value());
  EXPECT_EQ(_("ポーカー"), "");

  EXPECT_TRUE(g.install(testing::buildMo({{"{0}の勝ち", "{0} wins"}})));
  EXPECT_EQ(_("{0}の勝ち", "CPU1"), "CPU1 wins");
}

// Every placeholder of an id must survive into its English text, or a
// formatted message would lose a name or an amount.
TEST_F(GetTextTest, EnglishTextsKeepEveryPlaceholder) {
  const Parser::Outcome out = Parser::parse(EmbeddedCatalogue::enMo());
  ASSERT_TRUE(out.ok()) << out.error;
  const std::regex placeholder(R"(\{\d+\})");
  auto placeholders = [&](const std::string& s) {
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator(); ++it) {
      found.insert(it->str());
    }
    return found;
  };
  for (const auto& [id, text] : out.result->translation) {
    if (id.empty()) continue;
    EXPECT_FALSE(text.empty()) << id;
    EXPECT_EQ(placeholders(id), placeholders(text)) << id << " -> " << text;
  }
}

}  // namespace
}  // namespace poker
