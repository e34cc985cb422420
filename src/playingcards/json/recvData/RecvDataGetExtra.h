#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json.hpp>

#include "playingcards/json/recvData/RecvDataBase.h"

namespace poker {

// The reply to "getX".
struct RecvDataGetExtra : RecvDataBase {
  std::int32_t value = 0;

  [[nodiscard]] nlohmann::json to_json() const override;

  // The same record back when obj is one; else a record read from obj's own form; nothing for no obj.
  [[nodiscard]] static std::shared_ptr<RecvDataGetExtra> get(const std::shared_ptr<RecvDataBase>& obj);
  // Each field from the property of the same name; a missing property gives the empty value.
  // Nothing when obj is not an object.
  [[nodiscard]] static std::shared_ptr<RecvDataGetExtra> get(const nlohmann::json& obj);
  [[nodiscard]] static std::shared_ptr<RecvDataGetExtra> get(std::nullptr_t) { return nullptr; }
};

}  // namespace poker
