/*
 * Makes text labels ready to draw; those outlined without a filter of their own share one glow,
 * created on first use.
 */
#include "display/Labels.h"

namespace display {

const std::shared_ptr<GlowFilter>& sharedOutline() {
  static const auto outline = std::make_shared<GlowFilter>(0x000000, 1.0, 2.0, 2.0, 128.0, 1.0);
  return outline;
}

std::shared_ptr<TextField> createTextField(double size, std::uint32_t color, const std::string& font, bool isOutline,
                                           std::shared_ptr<Filter> filter) {
  auto t = std::make_shared<TextField>(0, 0, "", font, size, color);
  t->setAutoSize(AutoSize::BOTH_DIRECTIONS);
  t->setBold(true);
  // With isOutline false, a filter passed in is ignored rather than set on the label.
  if (isOutline) t->setFilter(filter ? std::move(filter) : sharedOutline());
  return t;
}

}  // namespace display
