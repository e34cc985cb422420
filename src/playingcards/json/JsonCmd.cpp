/*
 * Builds command envelopes from JSON or console text, reads their parameters by position and
 * writes the envelope out as JSON. The typed readers go through param, which answers null for a
 * missing position, and leave the conversion to JsonRead.
 */
#include "playingcards/json/JsonCmd.h"

#include "playingcards/json/CommandLine.h"
#include "playingcards/json/JsonRead.h"

namespace poker {

JsonCmd JsonCmd::create(std::string cmd, const nlohmann::json& params) {
  JsonCmd out;
  out.cmd = std::move(cmd);
  if (params.is_array()) {
    out.params = params;
  } else if (params.is_string() && !params.get_ref<const std::string&>().empty()) {
    out.params.push_back(params);
  }
  return out;
}

JsonCmd JsonCmd::createFromText(std::string cmd, const std::string& params) {
  JsonCmd out;
  out.cmd = std::move(cmd);
  // Splitting an empty text would give one empty piece, and so one "" parameter instead of none.
  if (params.empty()) return out;
  for (auto& piece : CommandLine::splitAtBlanks(params))
    out.params.push_back(std::move(piece));
  return out;
}

const nlohmann::json& JsonCmd::param(std::size_t index) const {
  // Static, so that the reference returned for a missing index stays valid after the call.
  static const nlohmann::json none;
  return index < params.size() ? params[index] : none;
}

std::string JsonCmd::paramText(std::size_t index) const {
  return JsonRead::toText(param(index));
}

std::optional<std::int32_t> JsonCmd::paramInt(std::size_t index) const {
  return JsonRead::toInt32(param(index));
}

std::optional<double> JsonCmd::paramReal(std::size_t index) const {
  return JsonRead::toReal(param(index));
}

nlohmann::json JsonCmd::to_json() const {
  nlohmann::json obj = nlohmann::json::object();
  obj["cmd"] = cmd;
  obj["immediate"] = immediate;
  // An empty state is written as null, not as "".
  obj["engineState"] = engineState.empty() ? nlohmann::json() : nlohmann::json(engineState);
  obj["result"] = result;
  obj["recvData"] = recvData ? recvData->to_json() : nlohmann::json();
  obj["params"] = params;
  obj["messages"] = messages;
  obj["prompts"] = prompts;
  return obj;
}

}  // namespace poker
