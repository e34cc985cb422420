#pragma once

#include <cstdint>
#include <string>

namespace poker {

// A seat's move in words, in the current language ("Taro raises 200"), as the
// hand history, its replayer and the table's round log say it. The human's
// lines take the second person where the language has one ("You check").
class ActionWords {
 public:
  // `act`: "ante", "check", "call", "bet", "raise", "fold" or "draw";
  // `amount` what was named or paid, `count` the cards drawn.
  [[nodiscard]] static std::string action(const std::string& name, bool you, const std::string& act,
                                          std::int64_t amount, std::int64_t count = 0);
  // The hand a seat shows at the showdown, by its category's name.
  [[nodiscard]] static std::string shows(const std::string& name, bool you, const std::string& handName);
  [[nodiscard]] static std::string wins(const std::string& name, bool you, std::int64_t amount);
};

}  // namespace poker
