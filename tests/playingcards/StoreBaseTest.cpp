/*
 * Exercises the four key-value stores Rule, Setting, Extra and Score, from their defaults through
 * set, reset and reload to the record each one saves. Typed tests run the common behaviour on
 * every store, with StoreTraits supplying what differs, against records whose writes can be
 * counted or made to fail. FileStoresTest uses real JSON files in a temporary folder for restarts
 * and for damaged or unreadable records. The stores are singletons that keep their values until
 * reloaded, so a test puts new content in place first and reloads afterwards.
 */
#include "playingcards/setting/StoreBase.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "playingcards/StoreTestSupport.h"
#include "support/Unprivileged.h"

namespace poker {
namespace {

using nlohmann::json;

// The stores share one design; each test runs on all of them.
template <class Store>
struct StoreTraits;
// The primary template has no body, so a store added to StoreTypes without a specialization does
// not compile. reset hides that each store names its reset method differently.
template <>
struct StoreTraits<Rule> {
  static constexpr const char* kRecord = "Rule";
  static constexpr const char* kKey = "nR";
  // A default of 1, 5 or 6 would break the typed tests that set those numbers, because set refuses
  // an unchanged value.
  static constexpr double kDefault = 10;
  static constexpr std::size_t kKeys = 9;
  static bool reset() { return Rule::i().resetRule(); }
};
template <>
struct StoreTraits<Setting> {
  static constexpr const char* kRecord = "Setting";
  static constexpr const char* kKey = "playerNum";
  static constexpr double kDefault = 4;
  static constexpr std::size_t kKeys = 8;
  static bool reset() { return Setting::i().resetSetting(); }
};
template <>
struct StoreTraits<Extra> {
  static constexpr const char* kRecord = "Extra";
  static constexpr const char* kKey = "aidShowdown";
  static constexpr double kDefault = 0;
  static constexpr std::size_t kKeys = 15;
  static bool reset() { return Extra::i().resetExtra(); }
};
template <>
struct StoreTraits<Score> {
  static constexpr const char* kRecord = "Score";
  static constexpr const char* kKey = "gCompNum";
  static constexpr double kDefault = 0;
  static constexpr std::size_t kKeys = 43;
  static bool reset() { return Score::i().resetScore(); }
};

template <class Store>
class StoreBaseTest : public test::FreshStores {
 protected:
  using Traits = StoreTraits<Store>;
  Store& store() { return Store::i(); }
  // Reads the saved map from the records, not from the store, so a test can tell what was written
  // from what is only in memory.
  json storedDic() { return records->read(Traits::kRecord)["mDic"]; }
  // The record has to be written before reload, which is when the store takes its values from it.
  static void restartWith(const json& record) {
    platform::Records::current().write(Traits::kRecord, record);
    Store::reload();
  }
};
using StoreTypes = ::testing::Types<Rule, Setting, Extra, Score>;
TYPED_TEST_SUITE(StoreBaseTest, StoreTypes);

TYPED_TEST(StoreBaseTest, FirstRunStoresEveryDefault) {
  using Traits = typename TestFixture::Traits;
  auto& store = this->store();
  EXPECT_EQ(store.get(Traits::kKey), Traits::kDefault);
  const json dic = this->storedDic();
  EXPECT_EQ(dic.size(), Traits::kKeys);
  ASSERT_EQ(store.dic().size(), Traits::kKeys);
  for (const auto& [key, value] : store.defaultDic()) {
    ASSERT_TRUE(dic.contains(key)) << key;
    EXPECT_EQ(dic[key].template get<double>(), static_cast<double>(value)) << key;
  }
  // The live map keeps the order the defaults are listed in.
  for (std::size_t i = 0; i < store.dic().size(); ++i)
    EXPECT_EQ(store.dic()[i].first, store.defaultDic()[i].first);
}

// A refused set must also leave the record alone, which the empty writes list shows. get answers 0
// for an unknown key, just as for a stored 0, so isExist is needed to tell them apart.
TYPED_TEST(StoreBaseTest, SetRefusesUnknownKeysAndUnchangedValues) {
  using Traits = typename TestFixture::Traits;
  auto& store = this->store();
  EXPECT_FALSE(store.set("noSuchKey", 1));
  EXPECT_EQ(store.get("noSuchKey"), 0);
  EXPECT_FALSE(store.isExist(store.dic(), "noSuchKey"));
  EXPECT_FALSE(store.set(Traits::kKey, Traits::kDefault));
  EXPECT_TRUE(this->records->writes.empty());

  EXPECT_TRUE(store.set(Traits::kKey, 5));
  EXPECT_EQ(store.get(Traits::kKey), 5);
  EXPECT_TRUE(store.isEqual(Traits::kKey, 5));
  EXPECT_EQ(this->storedDic()[Traits::kKey].template get<double>(), 5.0);
  EXPECT_EQ(this->records->writes, std::vector<std::string>{Traits::kRecord});
  EXPECT_FALSE(store.set(Traits::kKey, 5));
}

TYPED_TEST(StoreBaseTest, ResetBringsEveryDefaultBack) {
  using Traits = typename TestFixture::Traits;
  auto& store = this->store();
  // Adding 7 makes each value differ from its default, so each set is accepted and the reset has
  // something to undo for every key.
  for (const auto& [key, value] : store.defaultDic())
    ASSERT_TRUE(store.set(key, value + 7)) << key;
  EXPECT_TRUE(Traits::reset());
  for (const auto& [key, value] : store.defaultDic()) {
    EXPECT_EQ(store.get(key), value) << key;
    EXPECT_EQ(this->storedDic()[key].template get<double>(), static_cast<double>(value)) << key;
  }
}

// Missing keys are answered from the defaults without being added to the live map. It therefore
// holds two entries, kKey and the retired one, until the set below makes it three.
TYPED_TEST(StoreBaseTest, OlderRecordWithoutSomeKeysFallsBackToTheDefaults) {
  using Traits = typename TestFixture::Traits;
  this->restartWith(json{{"mDic", {{Traits::kKey, 3}, {"retired", 9}}}});
  auto& store = this->store();
  EXPECT_EQ(store.get(Traits::kKey), 3);
  for (const auto& [key, value] : store.defaultDic()) {
    if (key != Traits::kKey) {
      EXPECT_EQ(store.get(key), value) << key;
    }
  }
  // Only the held keys are listed; a known key is stored even at its default.
  EXPECT_EQ(store.printList(), store.print(Traits::kKey) + "\n" + store.print("retired") + "\n");
  // The last default is a key other than kKey in all four stores, so the record lacks it. An equal
  // value is refused only for a key already held, which is why this set succeeds.
  const auto& [otherKey, otherDefault] = store.defaultDic().back();
  EXPECT_TRUE(store.set(otherKey, otherDefault));
  EXPECT_EQ(store.dic().size(), 3u);
  // A retired key is kept but cannot be set.
  EXPECT_FALSE(store.set("retired", 1));
  EXPECT_TRUE(this->storedDic().contains("retired"));
}

// A text under one key makes that key read as its default. A text in place of the whole map leaves
// nothing to use, so the full set of defaults is saved again.
TYPED_TEST(StoreBaseTest, StoredValuesOfTheWrongTypeAreIgnored) {
  using Traits = typename TestFixture::Traits;
  this->restartWith(json{{"mDic", {{Traits::kKey, "five"}}}});
  EXPECT_EQ(this->store().get(Traits::kKey), Traits::kDefault);
  this->restartWith(json{{"mDic", "garbage"}});
  EXPECT_EQ(this->store().get(Traits::kKey), Traits::kDefault);
  EXPECT_EQ(this->storedDic().size(), Traits::kKeys) << "a record without a map is a first run";
}

// The result of set tells that the value was taken, not that it was saved: with writes failing it
// is still true, memory holds 6 and the record keeps the default.
TYPED_TEST(StoreBaseTest, FailedWriteKeepsTheValueInMemory) {
  using Traits = typename TestFixture::Traits;
  this->records->failWrites = true;
  EXPECT_TRUE(this->store().set(Traits::kKey, 6));
  EXPECT_EQ(this->store().get(Traits::kKey), 6);
  EXPECT_EQ(this->storedDic()[Traits::kKey].template get<double>(), Traits::kDefault);
}

// Batches nest. The end of inner writes nothing because outer is still open; the end of outer
// sends one write with the last value, 2, in place of one write for each set.
TYPED_TEST(StoreBaseTest, WritesInsideABatchGoOutOnceAtTheEnd) {
  using Traits = typename TestFixture::Traits;
  {
    StoreWriteBatch outer;
    {
      StoreWriteBatch inner;
      EXPECT_TRUE(this->store().set(Traits::kKey, 1));
    }
    EXPECT_TRUE(this->store().set(Traits::kKey, 2));
    EXPECT_TRUE(this->records->writes.empty());
  }
  EXPECT_EQ(this->records->writes, std::vector<std::string>{Traits::kRecord});
  EXPECT_EQ(this->storedDic()[Traits::kKey].template get<double>(), 2.0);
}

using StoresTest = test::FreshStores;

// Switches print as ON or OFF, other keys as numbers. Score values lose their fraction toward
// zero, so -3.7 prints as -3, and are held to the int range, so 1e12 prints as 2147483647. An
// unknown key gives a message, which Rule words differently from Setting and Score.
TEST_F(StoresTest, PrintFormsOfEachStore) {
  EXPECT_EQ(Rule::i().print("nBr"), "nBr:2");
  EXPECT_EQ(Rule::i().print("nJoker"), "nJoker:ON");
  EXPECT_EQ(Rule::i().print("nRaiseT"), "nRaiseT:OFF");
  EXPECT_EQ(Rule::i().print("zz"), "読み込みミス。ルールがありません:zz");
  ASSERT_TRUE(Rule::i().set("nBr", -1));
  EXPECT_EQ(Rule::i().print("nBr"), "nBr:-1");

  EXPECT_EQ(Setting::i().print("auPass"), "auPass:OFF");
  EXPECT_EQ(Setting::i().print("playerNum"), "playerNum:4");
  EXPECT_EQ(Setting::i().print("zz"), "読み込みミス。項目がありません:zz");

  ASSERT_TRUE(Score::i().set("gWinRate", 25.0));
  EXPECT_EQ(Score::i().print("gWinRate"), "gWinRate:25");
  ASSERT_TRUE(Score::i().set("iGScoreU", 1.0));
  EXPECT_EQ(Score::i().print("iGScoreU"), "iGScoreU:1");
  ASSERT_TRUE(Score::i().set("tScore", -3.7));
  EXPECT_EQ(Score::i().print("tScore"), "tScore:-3");
  ASSERT_TRUE(Score::i().set("tScore", 1e12));
  EXPECT_EQ(Score::i().print("tScore"), "tScore:2147483647");
  EXPECT_EQ(Score::i().print("zz"), "読み込みミス。項目がありません:zz");
}

TEST_F(StoresTest, PrintListFollowsTheDefaultOrder) {
  EXPECT_EQ(Rule::i().printList(),
            "nR:10\ngIm:3000\nante:50\nnBr:2\nbet:100\nnRaise:2\nnRaiseT:OFF\nnRaRate:ON\nnJoker:ON\n");
  EXPECT_EQ(Setting::i().printList(),
            "playerNum:4\ngSpeed:100\ncpuLV:ON\nseVol:100\nauPass:OFF\nskipG:OFF\ncSmode:OFF\nnameType:ON\n");
  EXPECT_EQ(Extra::i().printList(),
            "aidAmounts:OFF\naidHandName:OFF\naidDraws:OFF\naidShowdown:OFF\naidConfirmFold:OFF\naidSort:OFF\n"
            "deck4:OFF\nbigIndex:OFF\nupright:OFF\nreduceMotion:OFF\ncoach:OFF\nhistory:OFF\ncoachRated:0\ncoachBest:"
            "0\nsideBands:OFF\n");
  const std::string scores = Score::i().printList();
  // rfind from position 0 can match only at the start, so this is a prefix test. The long Score
  // list is sampled at its start, inside and at its end, where the last line is exactly 8
  // characters with its newline.
  EXPECT_EQ(scores.rfind("tScore:0\nmGScore:0\nmWScore:0\n", 0), 0u);
  EXPECT_NE(scores.find("la1Num:0\nhFold:0\nhHigh:0\n"), std::string::npos);
  EXPECT_NE(scores.find("hRSF:0\nhFoldY:0\n"), std::string::npos);
  EXPECT_EQ(scores.substr(scores.size() - 8), "hRSFY:0\n");
}

// The store sets no range for this key: 1 and 20 come back as given, so code that needs a limit
// cannot count on the store for it.
TEST_F(StoresTest, PlayerNumberIsNotClamped) {
  EXPECT_TRUE(Setting::i().set(Setting::PLAYER_NUM, 1));
  EXPECT_EQ(Setting::i().get(Setting::PLAYER_NUM), 1);
  EXPECT_TRUE(Setting::i().set(Setting::PLAYER_NUM, 20));
  EXPECT_EQ(Setting::i().get(Setting::PLAYER_NUM), 20);
}

// Restart = a new file store on the same folder and the stores read again.
class FileStoresTest : public ::testing::Test {
 protected:
  // A folder left by an earlier run is removed before the stores start, since an old Rule.json
  // would be read as a saved record and there would be no first run. The test's name in the path
  // gives each test of this fixture its own folder.
  void SetUp() override {
    GetText::i().init("ja");
    mDir = std::filesystem::temp_directory_path() /
           ("poker-stores-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(mDir);
    restart();
  }
  // The stores outlive the test, so they leave the file records and read again before the folder
  // is deleted. Otherwise values from this test could stay in memory for the next one.
  void TearDown() override {
    platform::Records::install(nullptr);
    test::FreshStores::reloadStores();
    std::filesystem::remove_all(mDir);
  }
  void restart() {
    // Installed before the reload, so that the stores read from the new file records.
    platform::Records::install(std::make_shared<platform::FileRecords>(mDir.string()));
    test::FreshStores::reloadStores();
  }
  // Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened gives
  // an empty string, the same as an empty file.
  std::string bytesOf(const std::string& file) const {
    std::ifstream in(mDir / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Changes the file without the stores knowing; they take it in at the next restart.
  void put(const std::string& file, const std::string& bytes) const {
    std::ofstream out(mDir / file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  // The contents of the files moved aside for `file`.
  std::vector<std::string> keptAside(const std::string& file) const {
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(mDir))
      if (entry.path().filename().string().rfind(file + ".corrupt-", 0) == 0)
        kept.push_back(bytesOf(entry.path().filename()));
    return kept;
  }
  std::filesystem::path mDir;
};

TEST_F(FileStoresTest, ValuesSurviveARestart) {
  // No value has been set yet: starting the stores is enough to create the file.
  EXPECT_TRUE(std::filesystem::exists(mDir / "Rule.json"));
  EXPECT_TRUE(Rule::i().set("nR", 5));
  EXPECT_TRUE(Setting::i().set("gSpeed", 200));
  EXPECT_TRUE(Score::i().set("mGScore", 4100));
  EXPECT_TRUE(Extra::i().set(Extra::COACH, 1));
  EXPECT_TRUE(std::filesystem::exists(mDir / "Extra.json"));
  restart();
  EXPECT_EQ(Rule::i().get("nR"), 5);
  EXPECT_EQ(Extra::i().get(Extra::COACH), 1);
  EXPECT_EQ(Setting::i().get("gSpeed"), 200);
  EXPECT_EQ(Score::i().get("mGScore"), 4100.0);
  // Read back from the file, the order is still the default order.
  EXPECT_EQ(Rule::i().printList().rfind("nR:5\ngIm:3000\n", 0), 0u);
}

TEST_F(FileStoresTest, CorruptFileStartsFromDefaultsAndIsKeptAside) {
  EXPECT_TRUE(Rule::i().set("nR", 5));
  {
    // The enclosing block closes the stream, so the text has reached the file before restart reads
    // it.
    std::ofstream out(mDir / "Rule.json", std::ios::trunc);
    out << "{ not json";
  }
  restart();
  EXPECT_EQ(Rule::i().get("nR"), 10);
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(mDir)) {
    if (entry.path().filename().string().rfind("Rule.json.corrupt-", 0) == 0) {
      ++kept;
      std::ifstream in(entry.path());
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(text, "{ not json");
    }
  }
  EXPECT_EQ(kept, 1);
  restart();
  EXPECT_EQ(Rule::i().get("nR"), 10);
}

// All four texts are valid JSON without an object under mDic: a list, a missing key, a text and an
// empty record. Each one is kept byte for byte, even the empty record, and a new file with the
// nine defaults takes its place.
TEST_F(FileStoresTest, ARecordOfTheWrongShapeIsKeptAsideNotOverwritten) {
  for (const std::string bytes : {"{\"mDic\":[1,2]}", "{\"other\":{\"nR\":5}}", "{\"mDic\":\"x\"}", "{}"}) {
    SCOPED_TRACE(bytes);
    put("Rule.json", bytes);
    restart();
    EXPECT_EQ(Rule::i().get(Rule::ROUND_NUM), 10);
    EXPECT_EQ(keptAside("Rule.json"), std::vector<std::string>{bytes});
    EXPECT_EQ(json::parse(bytesOf("Rule.json"))["mDic"].size(), 9u) << "a first run again";
    // Removes the kept copy so that the next round finds only its own.
    for (const auto& entry : std::filesystem::directory_iterator(mDir))
      if (entry.path().filename().string().rfind("Rule.json.corrupt-", 0) == 0) std::filesystem::remove(entry);
  }
}

// A write adds to the record as it was found and does not rebuild it from the known keys. Unusable
// values, the retired key, the nested object and the field outside mDic all stay. The defaults
// used for nR and ante are not written either: the file keeps "five" and 1.5 until those keys are
// set.
TEST_F(FileStoresTest, EntriesTheStoreDoesNotUseSurviveItsWrites) {
  put("Rule.json", R"({"mDic":{"nR":"five","gIm":2000,"ante":1.5,"retired":9,"future":{"a":[1]}},"extra":true})");
  restart();
  EXPECT_EQ(Rule::i().get(Rule::ROUND_NUM), 10) << "a text is no value";
  EXPECT_EQ(Rule::i().get(Rule::ANTE), 50) << "nor is a fraction";
  EXPECT_EQ(Rule::i().get(Rule::GAME_INIT_MONNEY), 2000);
  EXPECT_EQ(Rule::i().get("retired"), 9);
  ASSERT_TRUE(Rule::i().set(Rule::BET, 300));
  // Comparing parsed objects ignores key order and spacing. It also shows that keys missing from
  // the file, such as nBr, were not filled in by the write.
  const json written = json::parse(bytesOf("Rule.json"));
  EXPECT_EQ(written, json::parse(R"({"mDic":{"nR":"five","gIm":2000,"ante":1.5,"retired":9,"future":{"a":[1]},
                                             "bet":300},"extra":true})"));
  ASSERT_TRUE(Rule::i().set(Rule::ROUND_NUM, 4));
  EXPECT_EQ(json::parse(bytesOf("Rule.json"))["mDic"]["nR"], 4) << "a value set replaces the unusable entry";
  restart();
  EXPECT_EQ(Rule::i().get(Rule::ROUND_NUM), 4);
  EXPECT_EQ(Rule::i().get(Rule::BET), 300);
}

// A record that exists but cannot be read may still hold good values, here 12, so it is neither
// moved aside nor replaced by defaults. Score then lives in memory only and the 1 set meanwhile is
// lost at the restart, while Rule goes on saving its 3.
TEST_F(FileStoresTest, AnUnreadableRecordIsNotAFirstRun) {
  ASSERT_TRUE(Score::i().set(Score::GAME_COMPLETE_NUM, 12));
  const std::string before = bytesOf("Score.json");
  // Root can read a file whatever its permission bits, so this call alone would not make the read
  // fail for a test run as root.
  std::filesystem::permissions(mDir / "Score.json", std::filesystem::perms::none);
  test::Unprivileged::handOver(mDir);
  {
    test::Unprivileged as;
    restart();
    EXPECT_EQ(Score::i().get(Score::GAME_COMPLETE_NUM), 0) << "runs on the defaults";
    EXPECT_TRUE(Score::i().set(Score::GAME_COMPLETE_NUM, 1));
    EXPECT_EQ(Score::i().get(Score::GAME_COMPLETE_NUM), 1) << "kept in memory";
    EXPECT_TRUE(Rule::i().set(Rule::ROUND_NUM, 3)) << "the other records go on";
  }
  // Reading must be allowed again before the comparison, or bytesOf would return an empty string.
  std::filesystem::permissions(mDir / "Score.json",
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(bytesOf("Score.json"), before);
  EXPECT_TRUE(keptAside("Score.json").empty());
  restart();
  EXPECT_EQ(Score::i().get(Score::GAME_COMPLETE_NUM), 12);
  EXPECT_EQ(Rule::i().get(Rule::ROUND_NUM), 3);
  // Saving was held back only while the record could not be read. After a restart that reads it,
  // 13 is written and survives the next one.
  EXPECT_TRUE(Score::i().set(Score::GAME_COMPLETE_NUM, 13));
  restart();
  EXPECT_EQ(Score::i().get(Score::GAME_COMPLETE_NUM), 13);
}

}  // namespace
}  // namespace poker
