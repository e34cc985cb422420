#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "display/Texture.h"
#include "game/AppAds.h"
#include "support/HeadlessHarness.h"
#include "widgets/Popup.h"

// A headless stage of 320 x 480 design units for the popups, the app's ads beside them.
class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<testsupport::HeadlessHarness>(640, 960, 320);
    ads = std::make_shared<poker::AppAds>();
    poker::Popup::setObserver(ads);
  }
  void TearDown() override {
    poker::Popup::hideAll();
    poker::Popup::setObserver(nullptr);
    harness.reset();
  }
  // Records the named events a dispatcher sends, in order.
  static void record(display::EventDispatcher& d, std::vector<std::string>& log,
                     std::initializer_list<const char*> types) {
    for (const char* t : types) {
      d.addEventListener(t, [&log, t](display::Event&) { log.emplace_back(t); });
    }
  }
  static std::shared_ptr<display::Texture> picture(double w = 100, double h = 40, std::uint32_t rgb = 0x3366CC) {
    return display::Texture::solid(w, h, rgb, 1, 2);
  }
  std::unique_ptr<testsupport::HeadlessHarness> harness;
  std::shared_ptr<poker::AppAds> ads;
};
