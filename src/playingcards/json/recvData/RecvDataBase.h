#pragma once

#include <memory>

#include <nlohmann/json.hpp>

namespace poker {

struct RecvDataSubGameInfo;

// The base of every reply record carried in JsonCmd::recvData.
struct RecvDataBase {
  virtual ~RecvDataBase();

  // The record as a plain key-value object, field names as they stand.
  [[nodiscard]] virtual nlohmann::json to_json() const = 0;
  // The game info the record carries, if any: lets a reader find it on any reply.
  [[nodiscard]] virtual std::shared_ptr<RecvDataSubGameInfo> getGameInfo() const { return nullptr; }
};

}  // namespace poker
