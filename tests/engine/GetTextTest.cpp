#include "playingcards/gettext/GetText.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "Config.h"
#include "Translate.h"
#include "engine/ParserTestSupport.h"
#include "playingcards/gettext/EmbeddedCatalogue.h"
#include "playingcards/gettext/PluralForms.h"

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

namespace poker {
namespace {

// The rules catalogues write for two and three forms, and ones that must be
// refused: bad syntax, a form count out of range, nesting without end.
TEST(PluralFormsTest, TheHeadersRuleChoosesTheForm) {
  struct Case {
    const char* header;
    std::vector<std::pair<std::uint64_t, std::size_t>> forms;  // n -> form
  };
  const Case cases[] = {
      {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
      {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},
      {"nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {22, 1}, {25, 2}, {112, 2}}},
      {"nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2;", {{0, 2}, {1, 0}, {11, 1}, {21, 0}}},
      // A rule that names a form past the count takes the first.
      {"nplurals=2; plural=n;", {{0, 0}, {1, 1}, {5, 0}}},
      {"nplurals=2; plural=n/0 + n%0;", {{3, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const auto rule = PluralForms::parse(c.header);
    ASSERT_TRUE(rule.has_value());
    for (const auto& [n, form] : c.forms)
      EXPECT_EQ(rule->index(n), form) << "n=" << n;
  }
  const std::string deep = "nplurals=2; plural=" + std::string(100000, '(') + "n" + std::string(100000, ')') + ";";
  std::string chain = "nplurals=2; plural=n";
  for (int i = 0; i < 100000; ++i)
    chain += "+1";
  for (const std::string& bad :
       {std::string("nplurals=2;"), std::string("plural=n != 1;"), std::string("nplurals=0; plural=0;"),
        std::string("nplurals=17; plural=0;"), std::string("nplurals=2; plural=(n != 1;"),
        std::string("nplurals=2; plural=n ?;"), std::string("nplurals=2; plural=x;"),
        std::string("nplurals=2; plural=n 1;"), deep, chain}) {
    EXPECT_FALSE(PluralForms::parse(bad).has_value()) << bad.substr(0, 60);
  }
}

TEST_F(GetTextTest, TextsWithANumberTakeTheCataloguesPluralForm) {
  GetText::i().init("en");
  EXPECT_EQ(_n("{0}連勝中！！", 1, 1), "1 win in a row!!");
  EXPECT_EQ(_n("{0}連勝中！！", 2, 2), "2 wins in a row!!");
  EXPECT_EQ(_n("{0}連勝中！！", 0, 0), "0 wins in a row!!");
  EXPECT_EQ(_("{0}連勝中！！", 3), "3 win in a row!!") << "without a number, the first form";
  EXPECT_EQ(_n("ポーカー", 2), "Poker") << "an id without plural forms";
  GetText::i().init("ja");
  EXPECT_EQ(_n("{0}連勝中！！", 1, 1), "1連勝中！！");
  EXPECT_EQ(_n("{0}連勝中！！", 5, 5), "5連勝中！！");

  // Three forms, chosen by the header's own rule.
  GetText& g = GetText::i();
  g.init("en");
  ASSERT_TRUE(g.install(testing::buildMo({{"", "Plural-Forms: nplurals=3; plural=n==1 ? 0 : n==2 ? 1 : 2;\n"},
                                          {std::string("{0}枚") + '\0' + "{0}枚",
                                           std::string("{0} card") + '\0' + "{0} cards (two)" + '\0' + "{0} cards"}})));
  EXPECT_EQ(_n("{0}枚", 1, 1), "1 card");
  EXPECT_EQ(_n("{0}枚", 2, 2), "2 cards (two)");
  EXPECT_EQ(_n("{0}枚", 7, 7), "7 cards");
  EXPECT_EQ(_("{0}枚", 7), "7 card");
}

}  // namespace
}  // namespace poker
