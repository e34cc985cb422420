#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Records.h"
#include "playingcards/gettext/GetText.h"
#include "playingcards/setting/Extra.h"
#include "playingcards/setting/Rule.h"
#include "playingcards/setting/Score.h"
#include "playingcards/setting/Setting.h"

namespace poker::test {

// In-memory records that count writes and can be told to refuse them.
class CountingRecords final : public platform::Records {
 public:
  [[nodiscard]] Read readRecord(const std::string& name) override { return mMemory.readRecord(name); }
  bool write(const std::string& name, const nlohmann::json& value) override {
    writes.push_back(name);
    if (failWrites) return false;
    return mMemory.write(name, value);
  }
  void setAside(const std::string& name) override { mMemory.setAside(name); }

  bool failWrites = false;
  std::vector<std::string> writes;

 private:
  platform::MemoryRecords mMemory;
};

// Every test starts from empty records, freshly loaded stores and message ids shown as they are.
class FreshStores : public ::testing::Test {
 protected:
  void SetUp() override {
    GetText::i().init("ja");
    records = std::make_shared<CountingRecords>();
    platform::Records::install(records);
    reloadStores();
    records->writes.clear();
  }
  void TearDown() override {
    platform::Records::install(nullptr);
    reloadStores();
    GetText::i().init("ja");
  }

 public:
  static void reloadStores() {
    Rule::reload();
    Setting::reload();
    Score::reload();
    Extra::reload();
  }

 protected:
  std::shared_ptr<CountingRecords> records;
};

}  // namespace poker::test
