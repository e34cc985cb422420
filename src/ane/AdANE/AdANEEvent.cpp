/*
 * Builds an event from a status code and a tab-separated level text.
 */
#include "ane/AdANE/AdANEEvent.h"

#include <vector>

namespace poker {

AdANEEvent::AdANEEvent(std::string type_, std::string adName_, std::optional<std::string> infoMessage_)
    : type(std::move(type_)), adName(std::move(adName_)), infoMessage(std::move(infoMessage_)) {}

AdANEEvent AdANEEvent::fromStatus(const std::string& code, const std::string& level) {
  // Ends up with at least one piece even for an empty level, so front() is valid.
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  while (true) {
    const auto tab = level.find('\t', start);
    if (tab == std::string::npos) {
      pieces.push_back(level.substr(start));
      break;
    }
    pieces.push_back(level.substr(start, tab - start));
    start = tab + 1;
  }
  std::optional<std::string> info;
  // "top\tok" gives the message "ok", while "top\ta\tb" gives none.
  if (pieces.size() == 2) info = pieces[1];
  return AdANEEvent(code, pieces.front(), std::move(info));
}

}  // namespace poker
