#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display/TextureAtlas.h"

namespace testsupport {

// PNG bytes of a w x h picture whose pixel (x, y) is colour(x, y) as 0xAARRGGBB.
std::vector<std::uint8_t> makePng(int w, int h, const std::function<std::uint32_t(int, int)>& colour);
// The XML map of an atlas with these entries.
std::string atlasXml(const std::vector<display::TextureAtlas::Entry>& entries, const std::string& imagePath = "a.png");
// A fresh empty folder under the system's temporary folder.
std::string makeTempDir(const std::string& prefix);

}  // namespace testsupport
