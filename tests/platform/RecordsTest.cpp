/*
 * Checks FileRecords, which keeps each record as a JSON file in one folder, on a new temporary
 * folder for each test. A read finds a record Missing, Stored, Corrupt or Unreadable, and what
 * follows depends on which: broken text is moved to a ".corrupt-" file and frees the name, while a
 * file that cannot be read stays where it is and blocks writing. Further tests cover two programs
 * on one folder, leftover temporary files, notices and delayed syncs. They rely on POSIX calls
 * such as fork, pipe and mkfifo.
 */
#include "platform/core/Records.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using platform::FileRecords;
using Found = platform::Records::Found;
using namespace std::chrono_literals;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Well-formed JSON of an exact depth: nested(2) is {"a":{"a":1}}.
std::string nested(std::size_t depth) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i)
    text += "{\"a\":";
  text += "1";
  text.append(depth, '}');
  return text;
}

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs side by side out of each other's folder; a
    // folder left by an earlier run with the same id is removed first.
    mDir = fs::temp_directory_path() / ("poker-records-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(mDir);
    fs::create_directories(mDir);
  }
  void TearDown() override {
    fs::permissions(mDir, fs::perms::owner_all);
    fs::remove_all(mDir);
  }
  fs::path path(const std::string& name) const { return mDir / (name + ".json"); }
  // The files moved aside for a record.
  std::vector<fs::path> asideOf(const std::string& name) const {
    // rfind at position 0 matches a prefix only, so for "Rule" it takes Rule.json.corrupt-1 but
    // not Rule.json.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(mDir))
      if (entry.path().filename().string().rfind(name + ".json.corrupt-", 0) == 0) found.push_back(entry.path());
    return found;
  }

  fs::path mDir;
};

// A FIFO is read on another thread so that a read that blocks fails the test
// instead of hanging it; opening the FIFO for writing then releases the reader.
Found readWithin(FileRecords& records, const std::string& name, const fs::path& fifo) {
  auto read = std::async(std::launch::async, [&] { return records.readRecord(name).found; });
  if (read.wait_for(3s) == std::future_status::timeout) {
    ADD_FAILURE() << "reading " << name << " blocked";
    // O_NONBLOCK makes this open fail at once if no reader is there, instead of hanging the test.
    // With a reader waiting it succeeds, and the close then gives that reader an end of file, so
    // read.get() can return.
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  return read.get();
}

TEST_F(RecordsTest, ARecordThatCannotBeReadIsLeftAloneAndNotWrittenOver) {
  // make puts something unreadable at the record's path; cure removes it or makes it readable.
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
    void (*cure)(const fs::path&);
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); },
       [](const fs::path& p) { fs::remove_all(p); }},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       [](const fs::path& p) { fs::remove(p); }},
      {"a file without read permission",
       [](const fs::path& p) {
         writeBytes(p, "{\"mDic\":{\"nR\":5}}");
         fs::permissions(p, fs::perms::none);
       },
       [](const fs::path& p) { fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = path("Score");
    c.make(file);
    // Root can open a file whatever its mode, so the case without read permission can only fail
    // for an unprivileged user. The block below ends that state before the cure runs.
    poker::test::Unprivileged::handOver(mDir);
    {
      FileRecords records(mDir.string());
      poker::test::Unprivileged as;
      EXPECT_EQ(readWithin(records, "Score", file), Found::Unreadable);
      // The failed read blocks the write; otherwise a fresh score of 0 would replace one that is
      // still on disk.
      EXPECT_FALSE(records.write("Score", {{"mDic", {{"nR", 0}}}}));
      EXPECT_NE(records.lastError().find("Score"), std::string::npos);
    }
    EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << "left in place";
    EXPECT_TRUE(asideOf("Score").empty());

    c.cure(file);
    FileRecords records(mDir.string());
    const Found found = records.readRecord("Score").found;
    // The folder and the FIFO are gone after the cure, which gives Missing. The file that got its
    // permission back gives Stored, and its nR of 5 shows that the refused write of 0 changed
    // nothing.
    EXPECT_TRUE(found == Found::Missing || found == Found::Stored);
    if (found == Found::Stored) {
      EXPECT_EQ(records.read("Score"), nlohmann::json::parse("{\"mDic\":{\"nR\":5}}"));
    }
    EXPECT_TRUE(records.write("Score", {{"mDic", {{"nR", 6}}}}));
    EXPECT_EQ(records.read("Score")["mDic"]["nR"], 6);
    fs::remove_all(file);
  }
}

TEST_F(RecordsTest, ABlockedRecordIsWrittenOnceItsFileIsGone) {
  fs::create_directories(path("Rule"));
  FileRecords records(mDir.string());
  EXPECT_EQ(records.readRecord("Rule").found, Found::Unreadable);
  EXPECT_FALSE(records.write("Rule", {{"mDic", nlohmann::json::object()}}));
  fs::remove(path("Rule"));
  // The same store object lifts the block by itself, with no new read in between.
  EXPECT_TRUE(records.write("Rule", {{"mDic", nlohmann::json::object()}}));
  EXPECT_EQ(records.readRecord("Rule").found, Found::Stored);
}

TEST_F(RecordsTest, TextThatIsNoRecordIsMovedAsideByteForByte) {
  // Being valid JSON is not enough: "[1,2]" parses, but a record must be an object at the top, and
  // nested(100000) is well-formed yet goes past the limits.
  const std::string cases[] = {"",
                               "{ not json",
                               "[1,2]",
                               "\x01\xff\xfe garbage",
                               nested(100000),
                               std::string(100000, '[') + std::string(100000, ']')};
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.substr(0, 20));
    writeBytes(path("Save"), bytes);
    FileRecords records(mDir.string());
    const auto read = records.readRecord("Save");
    EXPECT_EQ(read.found, Found::Corrupt);
    // A corrupt record reads as an empty object, so the caller gets a value it can look keys up
    // in.
    EXPECT_EQ(read.value, nlohmann::json::object());
    EXPECT_FALSE(fs::exists(path("Save")));
    const auto aside = asideOf("Save");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(aside[0]), bytes);
    // Unlike an unreadable record, a corrupt one can be written again straight away, because its
    // bytes already lie under another name.
    EXPECT_TRUE(records.write("Save", {{"save1", {{"mState", "wait_new_game"}}}}));
    EXPECT_EQ(records.readRecord("Save").found, Found::Stored);
    // The next case expects to find exactly one file moved aside.
    fs::remove(aside[0]);
  }
}

TEST_F(RecordsTest, NestingIsLimited) {
  // The limit itself is still allowed; one level more is refused.
  EXPECT_TRUE(platform::parseRecord(nested(platform::MAX_RECORD_DEPTH)));
  EXPECT_FALSE(platform::parseRecord(nested(platform::MAX_RECORD_DEPTH + 1)));
  EXPECT_FALSE(platform::parseRecord("{\"a\":" + std::string(platform::MAX_RECORD_DEPTH, '[') + "]}"));
  // Blanks before the "{}" would be fine in JSON, but they count towards the size limit.
  EXPECT_FALSE(platform::parseRecord(std::string(platform::MAX_RECORD_BYTES + 1, ' ') + "{}"));
}

TEST_F(RecordsTest, SetAsideKeepsTheStoredBytes) {
  writeBytes(path("Rule"), "{\"mDic\":[1,2]}");
  FileRecords records(mDir.string());
  // The store asks only for an object at the top, so an array under mDic is Stored. Whether the
  // content makes sense is the caller's question, and setAside is how it gets such a record out of
  // the way.
  EXPECT_EQ(records.readRecord("Rule").found, Found::Stored);
  records.setAside("Rule");
  EXPECT_EQ(records.readRecord("Rule").found, Found::Missing);
  const auto aside = asideOf("Rule");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readBytes(aside[0]), "{\"mDic\":[1,2]}");
}

TEST_F(RecordsTest, ASecondProgramOnTheFolderRunsReadOnlyUntilTheFirstEnds) {
  writeBytes(path("Rule"), "{\"mDic\":{\"nR\":5}}");
  // Through ready the child reports that it has opened the folder; through release the parent
  // tells it to end. Until then the child waits in read() and keeps its hold.
  int ready[2];
  int release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  // This takes a real second process, since two stores within one program share the folder.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FileRecords holder(mDir.string());
    // 'y' means the child got the folder for writing.
    char c = holder.readOnly() ? 'n' : 'y';
    (void)!::write(ready[1], &c, 1);
    (void)!::read(release[0], &c, 1);
    ::_exit(0);
  }
  char held = 0;
  // Blocks until the child has its store, so the second one below cannot come first.
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  {
    const auto start = std::chrono::steady_clock::now();
    FileRecords second(mDir.string(), 200ms);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms) << "waits briefly first";
    EXPECT_TRUE(second.readOnly());
    EXPECT_NE(second.lastError().find("read-only"), std::string::npos);
    // Read-only still lets stored records be read; it is writing and moving aside that are
    // refused.
    EXPECT_EQ(second.read("Rule")["mDic"]["nR"], 5);
    EXPECT_FALSE(second.write("Rule", {{"mDic", {{"nR", 6}}}}));
    writeBytes(path("Setting"), "{ broken");
    EXPECT_EQ(second.readRecord("Setting").found, Found::Unreadable) << "not moved while another program owns it";
    EXPECT_EQ(readBytes(path("Setting")), "{ broken");
  }
  EXPECT_EQ(readBytes(path("Rule")), "{\"mDic\":{\"nR\":5}}");
  ASSERT_EQ(::write(release[1], "x", 1), 1);
  int status = 0;
  // The child must have ended before the next store is opened, as its hold on the folder lasts
  // until then.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  for (int fd : {ready[0], ready[1], release[0], release[1]})
    ::close(fd);

  FileRecords after(mDir.string(), 200ms);
  EXPECT_FALSE(after.readOnly());
  EXPECT_TRUE(after.write("Rule", {{"mDic", {{"nR", 6}}}}));
}

TEST_F(RecordsTest, RestartsInOneProgramShareTheFolder) {
  // With a wait of 0 ms neither store can succeed by waiting for the other to go.
  FileRecords first(mDir.string(), 0ms);
  FileRecords second(mDir.string(), 0ms);
  EXPECT_FALSE(first.readOnly());
  EXPECT_FALSE(second.readOnly());
}

TEST_F(RecordsTest, TemporaryFilesOfAKilledWriterAreRemovedAtStart) {
  // The two names with ".json.tmp" are the leftovers to remove. A record, a copy set aside and an
  // unrelated file must stay.
  for (const char* file : {"Rule.json.tmp", "Score.json.tmp-4242-7", "Rule.json", "Rule.json.corrupt-1", "notes.txt"})
    writeBytes(mDir / file, "{}");
  {
    FileRecords records(mDir.string());
    // Adds Score.json, so of five files two go and one comes, which leaves four.
    EXPECT_TRUE(records.write("Score", {{"mDic", nlohmann::json::object()}}));
  }
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(mDir))
    left.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"Rule.json", "Rule.json.corrupt-1", "Score.json", "notes.txt"}));
}

}  // namespace

namespace {

// The developer console hears what the store reports, also what it said before
// the console existed (the settings are read at start, before it is made).
TEST_F(RecordsTest, ANoticeListenerHearsEarlierAndLaterProblems) {
  writeBytes(path("Score"), "{ not json");
  FileRecords records(mDir.string());
  EXPECT_EQ(records.readRecord("Score").found, Found::Corrupt);
  std::vector<std::string> heard;
  // Setting the listener delivers the waiting notice at once, within this call.
  records.setNoticeListener([&](const std::string& message) { heard.push_back(message); });
  ASSERT_EQ(heard.size(), 1u) << "the notice said before the listener came";
  EXPECT_NE(heard[0].find("Score"), std::string::npos) << heard[0];
  writeBytes(path("Rule"), "[1,2]");
  EXPECT_EQ(records.readRecord("Rule").found, Found::Corrupt);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_NE(heard[1].find("Rule"), std::string::npos) << heard[1];
  // A null listener ends the notices: the broken Setting below is still found corrupt, but the
  // count stays at 2.
  records.setNoticeListener(nullptr);
  writeBytes(path("Setting"), "{ not json");
  EXPECT_EQ(records.readRecord("Setting").found, Found::Corrupt);
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace

namespace {

// A write is in place when it returns; its syncs come after, off the
// writer's thread: a burst of writes shares them, never more than one sync
// of the file and one of the folder per write, and flush waits for them.
TEST_F(RecordsTest, WritesAreInPlaceAtOnceAndABurstSharesItsSyncs) {
  FileRecords records(mDir.string());
  constexpr int WRITES = 30;
  for (int i = 0; i < WRITES; ++i) {
    // The names take turns, Rule for 0, 3, 6, Setting for 1, 4, 7, Score for 2, 5, 8, so each file
    // is rewritten ten times in the burst.
    const std::string name = i % 3 == 0 ? "Rule" : i % 3 == 1 ? "Setting" : "Score";
    ASSERT_TRUE(records.write(name, {{"mDic", {{"n", i}}}}));
    EXPECT_EQ(nlohmann::json::parse(readBytes(path(name)))["mDic"]["n"], i) << "renamed into place at once";
  }
  // The sync counts can still grow until flush returns, so they are read after it.
  records.flush();
  EXPECT_GE(records.folderSyncs(), 1u);
  EXPECT_LE(records.fileSyncs(), static_cast<std::uint64_t>(WRITES));
  // Written in one burst, some share (how many depends on the machine's load).
  EXPECT_LT(records.folderSyncs(), static_cast<std::uint64_t>(WRITES));
  // The count is taken again after a second flush; with no write in between it must not move.
  const auto folderSyncs = records.folderSyncs();
  records.flush();
  EXPECT_EQ(records.folderSyncs(), folderSyncs) << "nothing left to sync";
}

}  // namespace
