#pragma once

#include <memory>

#include "platform/core/Records.h"

namespace platform {

// The browser's records: files of FileRecords in a folder that IndexedDB backs
// (Emscripten's IDBFS). Each write that was made is pushed to IndexedDB at
// once; pushes asked for while one runs are folded into one more afterwards.
class WebRecords final : public Records {
 public:
  explicit WebRecords(std::shared_ptr<Records> files) : mFiles(std::move(files)) {}

  [[nodiscard]] Read readRecord(const std::string& name) override { return mFiles->readRecord(name); }
  bool write(const std::string& name, const nlohmann::json& value) override;
  void setAside(const std::string& name) override;
  void setNoticeListener(std::function<void(const std::string&)> listener) override {
    mFiles->setNoticeListener(std::move(listener));
  }
  [[nodiscard]] std::string lastWriteError() const override { return mFiles->lastWriteError(); }
  void setWriteFailureListener(std::function<void(const std::string&)> listener) override {
    mFiles->setWriteFailureListener(std::move(listener));
  }
  void keepAside(const std::string& name, const std::string& why) override;

  // Mounts IndexedDB at `dir` and reads what it holds into it; `ready` runs once
  // that is done (or failed: the records then start empty and are still kept).
  static void load(const std::string& dir, void (*ready)());

 private:
  std::shared_ptr<Records> mFiles;
};

}  // namespace platform
