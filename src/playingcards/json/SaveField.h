#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace poker {

// Strict readers of saved-game fields: a missing field, or one of another
// kind or out of range, makes the read fail so that the load can stop there.
class SaveField {
 public:
  static bool readInt(const nlohmann::json& obj, const char* key, std::int32_t& out) {
    const auto it = obj.find(key);
    if (it == obj.end() || !it->is_number_integer()) return false;
    const auto v = it->get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<std::int32_t>(v);
    return true;
  }

  static bool readBool(const nlohmann::json& obj, const char* key, bool& out) {
    const auto it = obj.find(key);
    if (it == obj.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
  }

  static bool readText(const nlohmann::json& obj, const char* key, std::string& out) {
    const auto it = obj.find(key);
    if (it == obj.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
  }
};

}  // namespace poker
