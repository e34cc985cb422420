#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "playingcards/json/recvData/RecvDataBase.h"

namespace poker {

// The command envelope: the one way into PokerGameEngine. The engine fills
// result, engineState, messages, prompts and recvData and hands the same
// envelope back.
class JsonCmd {
 public:
  std::string cmd;
  // Lets a command through while another is being handled (the engine's own nested dispatch).
  bool immediate = false;
  // The engine state after the command; empty when the engine never took the command (busy).
  std::string engineState;
  bool result = false;
  // The reply record, set only on the success paths that produce one.
  std::shared_ptr<RecvDataBase> recvData;
  // The parameters by position: texts or numbers (booleans for "gNPR"); always an array.
  nlohmann::json params = nlohmann::json::array();
  std::vector<std::string> messages;
  std::vector<std::string> prompts;

  // A new envelope for `cmd`. An array gives its elements as the parameters (one
  // level: an inner array stays one element); a non-empty text gives that one text;
  // anything else (null, an empty text, a number, an object) gives none.
  [[nodiscard]] static JsonCmd create(std::string cmd, const nlohmann::json& params = nullptr);
  // The console's form: `params` split at every single blank ("a  b" gives "a", "", "b");
  // an empty text gives no parameters.
  [[nodiscard]] static JsonCmd createFromText(std::string cmd, const std::string& params);

  [[nodiscard]] std::size_t paramCount() const { return params.size(); }
  // The parameter at `index`, or null when there is none.
  [[nodiscard]] const nlohmann::json& param(std::size_t index) const;
  // The parameter as a text (see JsonRead::toText); "" when absent.
  [[nodiscard]] std::string paramText(std::size_t index) const;
  // The parameter read as a signed 32-bit integer (a number or a decimal text);
  // nothing when absent, not a whole number, or out of range.
  [[nodiscard]] std::optional<std::int32_t> paramInt(std::size_t index) const;
  // The parameter read as a finite real (a number or a decimal text); nothing otherwise.
  [[nodiscard]] std::optional<double> paramReal(std::size_t index) const;

  // The whole envelope as a plain object, recvData through its own to_json (null when none).
  [[nodiscard]] nlohmann::json to_json() const;
};

}  // namespace poker
