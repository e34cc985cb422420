// Every record, broken in every way a data folder can break: the program
// starts, the other records stay, the broken file is kept as it was, and a
// write succeeds once the cause is gone.

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "cli/CliFixture.h"
#include "support/Unprivileged.h"

namespace poker::test {
namespace {

using nlohmann::json;

const char* const RECORDS[] = {"Rule", "Setting", "Score", "Save"};

// The values that mark each record: one set before a case breaks a record,
// one written once the cause is gone.
struct Marks {
  int rounds;  // Rule nR
  int speed;   // Setting gSpeed
  int games;   // Score gCompNum
  int seed;    // Save mGameSeed
};
constexpr Marks BEFORE{7, 150, 3, 42};
constexpr Marks LATER{8, 160, 4, 1};

// Commands that write every record with the marks (a game in progress saved).
std::string writing(const Marks& marks) {
  return "setR nR " + std::to_string(marks.rounds) + "\nsetS gSpeed " + std::to_string(marks.speed) +
         "\nsetSc gCompNum " + std::to_string(marks.games) + "\ninit\nnew_game " + std::to_string(marks.seed) +
         "\nnew_round 7\nante\nba\nsave\n";
}

bool holds(const std::string& record, const json& value, const Marks& marks) {
  try {
    if (record == "Rule") return value.at("mDic").at("nR") == marks.rounds;
    if (record == "Setting") return value.at("mDic").at("gSpeed") == marks.speed;
    if (record == "Score") return value.at("mDic").at("gCompNum") == marks.games;
    return value.at("save1").at("mGameSeed") == marks.seed;
  } catch (const std::exception&) {
    return false;
  }
}

std::string nestedDeep(const std::string& record) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  return record == "Save" ? "{\"save1\":{\"x\":" + deep + "}}" : "{\"mDic\":{\"nR\":" + deep + "}}";
}

std::string wrongShape(const std::string& record) {
  return record == "Save" ? "{\"save1\":[1,2]}" : "{\"mDic\":[1,2]}";
}

// Every number of the record turned into a text.
json withTextsForNumbers(const json& value) {
  if (value.is_number()) return value.dump();
  if (!value.is_structured()) return value;
  json out = value;
  for (auto it = out.begin(); it != out.end(); ++it)
    *it = withTextsForNumbers(*it);
  return out;
}

std::string randomBytes() {
  std::mt19937 random(15);
  std::string bytes(300, '\0');
  for (char& c : bytes)
    c = static_cast<char>(random());
  return bytes;
}

class CorruptionMatrixTest : public CliFixture {
 public:
  // The breakages below work on the folder directly.
  using CliFixture::mDir;

 protected:
  void SetUp() override {
    CliFixture::SetUp();
    if (Unprivileged::root()) mAs = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    mData = mDir / "data";
  }
  void TearDown() override {
    if (mMounted) ::umount2(mData.c_str(), MNT_DETACH);
    CliFixture::TearDown();
  }

  // poker-cli on the data folder, as the unprivileged user when the suite runs
  // as root; a program that blocks is stopped after 20 s.
  CliRun cli(const std::string& input) {
    Unprivileged::handOver(mData);
    return run("--data-dir " + quoted(mData.string()), input, mAs + "timeout 20");
  }
  static json parsed(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return nullptr;
    return json::parse(readFile(path), nullptr, false);
  }
  fs::path file(const std::string& record) const { return mData / (record + ".json"); }
  // The record's stored bytes, at its place or moved aside.
  bool keptSomewhere(const std::string& record, const std::string& bytes) const {
    if (fs::is_regular_file(file(record)) && readFile(file(record)) == bytes) return true;
    for (const auto& entry : fs::directory_iterator(mData))
      if (entry.path().filename().string().rfind(record + ".json.corrupt-", 0) == 0 && readFile(entry.path()) == bytes)
        return true;
    return false;
  }

  // A folder holding every record, each with its marker value.
  void makeFolder() {
    fs::create_directories(mData);
    const CliRun made = cli(writing(BEFORE));
    ASSERT_EQ(made.exitCode, 0) << made.err;
    for (const char* record : RECORDS)
      ASSERT_TRUE(holds(record, parsed(file(record)), BEFORE)) << record;
  }

  std::string mAs;

 public:
  fs::path mData;
  bool mMounted = false;
};

struct Breakage {
  const char* name;
  // Breaks the record in the folder; returns false (with a message) when this
  // machine cannot.
  std::function<bool(CorruptionMatrixTest&, const std::string& record, const fs::path& path)> make;
  // Takes the cause away again.
  std::function<void(CorruptionMatrixTest&, const fs::path& path)> cure;
};

TEST_F(CorruptionMatrixTest, EveryRecordBrokenEveryWayLosesNothing) {
  const auto put = [](const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return true;
  };
  const auto nothing = [](CorruptionMatrixTest&, const fs::path&) {};
  const std::vector<Breakage> breakages = {
      {"truncated", [&](auto&, auto&, auto& p) { return put(p, readFile(p).substr(0, readFile(p).size() / 2)); },
       nothing},
      {"empty", [&](auto&, auto&, auto& p) { return put(p, ""); }, nothing},
      {"random bytes", [&](auto&, auto&, auto& p) { return put(p, randomBytes()); }, nothing},
      {"wrong shape", [&](auto&, auto& r, auto& p) { return put(p, wrongShape(r)); }, nothing},
      {"wrong value types", [&](auto&, auto&, auto& p) { return put(p, withTextsForNumbers(parsed(p)).dump()); },
       nothing},
      {"deep nesting", [&](auto&, auto& r, auto& p) { return put(p, nestedDeep(r)); }, nothing},
      {"directory",
       [](auto&, auto&, auto& p) {
         fs::remove(p);
         return fs::create_directories(p / "inside");
       },
       [](auto&, auto& p) { fs::remove_all(p); }},
      {"FIFO",
       [](auto&, auto&, auto& p) {
         fs::remove(p);
         return ::mkfifo(p.c_str(), 0644) == 0;
       },
       [](auto&, auto& p) { fs::remove(p); }},
      {"unreadable",
       [](auto&, auto&, auto& p) {
         fs::permissions(p, fs::perms::none);
         return true;
       },
       [](auto&, auto& p) { fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write); }},
      {"read-only folder",
       [](auto& t, auto&, auto&) {
         fs::permissions(t.mData, fs::perms::owner_read | fs::perms::owner_exec);
         return true;
       },
       [](auto& t, auto&) { fs::permissions(t.mData, fs::perms::owner_all); }},
      {"full disk",
       [](auto& t, auto&, auto&) {
         if (!Unprivileged::root()) return false;
         // The folder moves onto a small file system that is then filled up.
         const fs::path keep = t.mDir / "keep";
         fs::rename(t.mData, keep);
         fs::create_directories(t.mData);
         if (::mount("tmpfs", t.mData.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0) {
           fs::remove(t.mData);
           fs::rename(keep, t.mData);
           return false;
         }
         t.mMounted = true;
         for (const auto& entry : fs::directory_iterator(keep))
           fs::copy(entry.path(), t.mData / entry.path().filename());
         fs::remove_all(keep);
         std::ofstream filler(t.mData / "filler", std::ios::binary);
         const std::string block(4096, 'x');
         while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
         }
         return true;
       },
       [](auto& t, auto&) { fs::remove(t.mData / "filler"); }},
  };

  int cases = 0;
  int lost = 0;
  std::vector<std::string> skipped;
  for (const Breakage& breakage : breakages) {
    for (const std::string record : RECORDS) {
      SCOPED_TRACE(record + " " + breakage.name);
      if (mMounted) {
        ::umount2(mData.c_str(), MNT_DETACH);
        mMounted = false;
      }
      fs::remove_all(mData);
      makeFolder();
      const fs::path path = file(record);
      const std::string original = readFile(path);
      if (!breakage.make(*this, record, path)) {
        skipped.push_back(std::string(breakage.name) + " (needs root and a mountable tmpfs)");
        break;
      }
      ++cases;
      std::error_code ec;
      const bool isFile = fs::is_regular_file(path, ec);
      const std::string bad = isFile && ::access(path.c_str(), R_OK) == 0 ? readFile(path) : std::string();
      std::map<std::string, std::string> before;
      for (const char* other : RECORDS)
        if (other != record) before[other] = readFile(file(other));

      // The program starts, reads every record, writes the others.
      std::string input = "listR\nlistS\nlistSc\ninit\nload\nprint\n";
      if (record != "Rule") input += "setR nRaise 3\n";
      if (record != "Setting") input += "setS cpuLV 2\n";
      if (record != "Score") input += "setSc la1Num 5\n";
      if (record != "Save") input += "save\n";
      const CliRun first = cli(input);
      EXPECT_EQ(first.exitCode, 0) << first.err;
      EXPECT_EQ(first.err.find("Sanitizer"), std::string::npos) << first.err;
      EXPECT_EQ(first.err.find("runtime error"), std::string::npos) << first.err;
      // Where no write can be made, no change is answered as made.
      const bool nothingWritten =
          breakage.name == std::string("read-only folder") || breakage.name == std::string("full disk");
      if (nothingWritten) {
        EXPECT_NE(first.out.find("NG,the change could not be saved and holds for this run only: "), std::string::npos)
            << first.out;
        EXPECT_EQ(first.out.find("Changed!"), std::string::npos) << first.out;
      }
      for (const char* other : RECORDS) {
        if (other == record) continue;
        const bool intact = holds(other, parsed(file(other)), BEFORE) || keptSomewhere(other, before[other]);
        EXPECT_TRUE(intact) << other << " was lost";
        lost += !intact;
      }
      bool kept = true;
      if (breakage.name == std::string("directory")) {
        kept = fs::is_directory(path / "inside");
      } else if (breakage.name == std::string("FIFO")) {
        kept = fs::is_fifo(path);
      } else if (breakage.name == std::string("unreadable")) {
        fs::permissions(path, fs::perms::owner_read);
        kept = readFile(path) == original;
        fs::permissions(path, fs::perms::none);
      } else {
        kept = keptSomewhere(record, bad);
      }
      EXPECT_TRUE(kept) << "the broken " << record << " was not kept as it was";
      lost += !kept;

      // Once the cause is gone, every record is written again.
      breakage.cure(*this, path);
      const CliRun second = cli(writing(LATER));
      EXPECT_EQ(second.exitCode, 0) << second.err;
      for (const char* any : RECORDS)
        EXPECT_TRUE(holds(any, parsed(file(any)), LATER)) << any << " not written after the cure\n" << second.err;
    }
  }
  std::cout << "[ matrix   ] " << cases << " cases, " << lost << " records lost\n";
  for (const auto& what : skipped)
    std::cout << "[ skipped  ] " << what << "\n";
  EXPECT_EQ(lost, 0);
}

}  // namespace
}  // namespace poker::test
