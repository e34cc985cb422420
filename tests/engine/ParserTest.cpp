/*
 * Checks that Parser turns the bytes of a compiled gettext catalogue into translations, header
 * fields and a charset, or into an error text. Input comes from two sources: msgfmt run on a small
 * PO text, which ties the parser to the real tool, and buildMo, whose output can be damaged at
 * chosen bytes. The header rules are also tested directly through parseHeader, with no catalogue
 * around them.
 */
#include "playingcards/gettext/Parser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/ParserTestSupport.h"

namespace poker {
namespace {

namespace fs = std::filesystem;
using testing::buildMo;

// In this raw string \n stays a backslash and an n, which msgfmt turns into a line feed. The tests
// therefore look ids up with real line feeds.
const char* const kPo = R"PO(msgid ""
msgstr ""
"Project-Id-Version: parser test\n"
"PO-Revision-Date: 2026-12-23 12:34+0000\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"Language: en\n"

msgid "ポーカー"
msgstr "Poker"

msgid "{0}が勝ちました"
msgstr "{0} wins"

msgid "\n改行　入り\n"
msgstr "\nWith a line feed\n"
)PO";

// Compiles kPo with the system's msgfmt in both byte orders, as the build
// compiles the real catalogue.
class MsgfmtCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping leaves mDir empty, which TearDown checks before it removes anything.
    if (std::system("command -v msgfmt >/dev/null 2>&1") != 0) GTEST_SKIP() << "msgfmt not on PATH";
    // The process id keeps test processes running at the same time out of each other's files.
    mDir = fs::temp_directory_path() / ("poker-parser-" + std::to_string(::getpid()));
    fs::create_directories(mDir);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // msgfmt reads it.
    std::ofstream(mDir / "t.po") << kPo;
    for (const char* order : {"little", "big"}) {
      const std::string cmd = "msgfmt --check-format --endianness=" + std::string(order) + " -o '" +
                              (mDir / (std::string(order) + ".mo")).string() + "' '" + (mDir / "t.po").string() + "'";
      ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
  }
  void TearDown() override {
    // With an error code, a failed removal is ignored instead of throwing out of TearDown.
    std::error_code ec;
    if (!mDir.empty()) fs::remove_all(mDir, ec);
  }

  std::vector<std::uint8_t> read(const std::string& name) const {
    std::ifstream in(mDir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path mDir;
};

TEST_F(MsgfmtCatalogue, BothByteOrdersGiveTheSameCatalogue) {
  const auto little = read("little.mo");
  const auto big = read("big.mo");
  // If both files were equal, the comparisons below would prove nothing about byte order.
  ASSERT_NE(little, big) << "msgfmt should have written two different byte orders";

  const Parser::Outcome a = Parser::parse(little);
  const Parser::Outcome b = Parser::parse(big);
  ASSERT_TRUE(a.ok()) << a.error;
  ASSERT_TRUE(b.ok()) << b.error;

  const ParseResult& r = *a.result;
  EXPECT_EQ(r.translation.size(), 4u);  // three messages and the header
  EXPECT_EQ(r.translation.at("ポーカー"), "Poker");
  EXPECT_EQ(r.translation.at("{0}が勝ちました"), "{0} wins");
  EXPECT_EQ(r.translation.at("\n改行　入り\n"), "\nWith a line feed\n");
  // The header entry is also a translation, under the empty id.
  EXPECT_NE(r.translation.at("").find("Language: en"), std::string::npos);
  // Only the text between the first and second colon is kept, so "12:34+0000" shrinks to "12". The
  // blank after the first colon stays.
  EXPECT_EQ(r.info.at("po-revision-date"), " 2026-12-23 12");
  EXPECT_EQ(r.info.at("content-type"), " text/plain; charset=UTF-8");
  EXPECT_EQ(r.info.at("language"), " en");
  EXPECT_EQ(r.charset, "UTF-8");

  EXPECT_EQ(b.result->translation, r.translation);
  EXPECT_EQ(b.result->info, r.info);
  EXPECT_EQ(b.result->charset, r.charset);
}

// Three entries give two translations, since the second "a" overwrites the first. Without an entry
// under the empty id there is no header, and so no charset.
TEST(Parser, HandBuiltBigEndianAndLaterDuplicateWins) {
  const auto mo = buildMo({{"a", "first"}, {"b", "B"}, {"a", "second"}}, /*bigEndian=*/true);
  const Parser::Outcome out = Parser::parse(mo);
  ASSERT_TRUE(out.ok()) << out.error;
  EXPECT_EQ(out.result->translation.size(), 2u);
  EXPECT_EQ(out.result->translation.at("a"), "second");
  EXPECT_FALSE(out.result->charset.has_value());
}

// Overwrites four bytes in little-endian order: 0x12345678 is stored as 78 56 34 12. The catalogue
// is taken by value, so the caller's copy stays intact; pos + 3 must lie inside it.
std::vector<std::uint8_t> withWord(std::vector<std::uint8_t> mo, std::size_t pos, std::uint32_t v) {
  for (int b = 0; b < 4; ++b)
    mo[pos + b] = static_cast<std::uint8_t>(v >> (8 * b));
  return mo;
}

TEST(Parser, BrokenFilesFailWithTheirReason) {
  // This must parse first, so that a failure below can only come from the one change made to it.
  const auto good = buildMo({{"", "Language: en\n"}, {"はい", "Yes"}});
  ASSERT_TRUE(Parser::parse(good).ok());

  auto noFinalNul = good;
  noFinalNul.pop_back();  // the last string now ends exactly at the end of the file

  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
  };
  // A wrong or incomplete magic gives "Invalid file"; damage after it gives "File is corrupt". The
  // header takes 28 bytes, with the entry count at 8 and the id table's offset at 12. Each table
  // entry is a length and an offset, so 28 + 8 is the second id's length and 4 more its offset.
  // The large values also catch 32-bit wrap-around: 0x40000000 entries of 8 bytes would come to 0.
  const Case cases[] = {
      {"empty", {}, "Invalid file"},
      {"shorter than the magic", {0xDE, 0x12, 0x04}, "Invalid file"},
      {"bad magic", withWord(good, 0, 0x12345678), "Invalid file"},
      {"magic only", {good.begin(), good.begin() + 4}, "File is corrupt"},
      {"last string without its NUL", noFinalNul, "File is corrupt"},
      {"cut inside the tables", {good.begin(), good.begin() + 40}, "File is corrupt"},
      {"id table past the end", withWord(good, 12, 0xFFFFFFF0u), "File is corrupt"},
      {"more entries than the tables hold", withWord(good, 8, 0x40000000u), "File is corrupt"},
      {"string offset past the end", withWord(good, 28 + 8 + 4, 0xFFFFFFFFu), "File is corrupt"},
      {"string length past the end", withWord(good, 28 + 8, 0xFFFFFFFFu), "File is corrupt"},
  };
  for (const Case& c : cases) {
    const Parser::Outcome out = Parser::parse(c.bytes);
    EXPECT_FALSE(out.ok()) << c.name;
    EXPECT_EQ(out.error, c.error) << c.name;
  }
}

TEST(Parser, HeaderLines) {
  struct Case {
    const char* name;
    const char* header;
    std::map<std::string, std::string, std::less<>> info;
    std::optional<std::string> charset;
  };
  // Expected values keep the blank after the colon. A continuation is joined to the previous value
  // with a line feed, and an empty line adds nothing.
  const Case cases[] = {
      {"time keeps only the hours",
       "PO-Revision-Date: 2026-12-23 12:34:56+0000\n",
       {{"po-revision-date", " 2026-12-23 12"}},
       std::nullopt},
      {"keys are lower case, values unchanged",
       "Language-Team: English <EN@example.org>\nMIME-Version: 1.0\n",
       {{"language-team", " English <EN@example.org>"}, {"mime-version", " 1.0"}},
       std::nullopt},
      {"a line without a colon continues the last key",
       "Last-Translator: A. Person\nand friends\n\nLanguage: en\n",
       {{"last-translator", " A. Person\nand friends"}, {"language", " en"}},
       std::nullopt},
      {"a continuation before any key is dropped", "orphan line\nLanguage: en\n", {{"language", " en"}}, std::nullopt},
      {"charset of the content type",
       "Content-Type: text/plain; charset=UTF-8\nLanguage: en\n",
       {{"content-type", " text/plain; charset=UTF-8"}, {"language", " en"}},
       "UTF-8"},
      {"content type without a charset", "Content-Type: text/plain\n", {{"content-type", " text/plain"}}, std::nullopt},
  };
  for (const Case& c : cases) {
    // A fresh result for each row, because parseHeader fills the one it is given and fields would
    // carry over.
    ParseResult r;
    Parser::parseHeader(c.header, r);
    EXPECT_EQ(r.info, c.info) << c.name;
    EXPECT_EQ(r.charset, c.charset) << c.name;
  }
}

}  // namespace
}  // namespace poker
