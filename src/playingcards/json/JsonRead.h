#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace poker {

// Tolerant readers for reply records and command parameters: a missing
// property or one of the wrong type gives the empty value, never an exception.
class JsonRead {
 public:
  // The property `key` of `obj`, or a null value when obj is no object or lacks it.
  [[nodiscard]] static const nlohmann::json& field(const nlohmann::json& obj, std::string_view key);

  // A JSON integer, a whole real or a decimal text that fits a signed 32-bit integer.
  [[nodiscard]] static std::optional<std::int32_t> toInt32(const nlohmann::json& value);
  // A finite JSON number or a decimal text (fraction and exponent allowed).
  [[nodiscard]] static std::optional<double> toReal(const nlohmann::json& value);
  // A real truncated to a 32-bit integer, clamped to its range; 0 for NaN and infinities.
  [[nodiscard]] static std::int32_t clampToInt32(double value);
  // Texts as they stand, numbers and booleans written out, null as "".
  [[nodiscard]] static std::string toText(const nlohmann::json& value);

  [[nodiscard]] static std::int32_t intOf(const nlohmann::json& obj, std::string_view key);
  [[nodiscard]] static double realOf(const nlohmann::json& obj, std::string_view key);
  [[nodiscard]] static bool boolOf(const nlohmann::json& obj, std::string_view key);
  [[nodiscard]] static std::string stringOf(const nlohmann::json& obj, std::string_view key);
  [[nodiscard]] static std::vector<std::int32_t> intListOf(const nlohmann::json& obj, std::string_view key);
  [[nodiscard]] static std::vector<std::string> stringListOf(const nlohmann::json& obj, std::string_view key);
  [[nodiscard]] static std::vector<std::vector<std::string>> stringListListOf(const nlohmann::json& obj,
                                                                              std::string_view key);
  // An array property copied as it stands; an empty array otherwise.
  [[nodiscard]] static nlohmann::json arrayOf(const nlohmann::json& obj, std::string_view key);

  // The optional forms give nothing when the property is missing or null.
  [[nodiscard]] static std::optional<std::int32_t> optIntOf(const nlohmann::json& obj, std::string_view key);
  [[nodiscard]] static std::optional<double> optRealOf(const nlohmann::json& obj, std::string_view key);
  [[nodiscard]] static std::optional<bool> optBoolOf(const nlohmann::json& obj, std::string_view key);
  [[nodiscard]] static std::optional<std::string> optStringOf(const nlohmann::json& obj, std::string_view key);
  [[nodiscard]] static std::optional<std::vector<std::int32_t>> optIntListOf(const nlohmann::json& obj,
                                                                             std::string_view key);
  [[nodiscard]] static std::optional<std::vector<std::string>> optStringListOf(const nlohmann::json& obj,
                                                                               std::string_view key);
  [[nodiscard]] static std::optional<std::vector<std::vector<std::string>>> optStringListListOf(
      const nlohmann::json& obj, std::string_view key);
};

}  // namespace poker
