#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Browser.h"
#include "platform/core/UniformRandom.h"

namespace testsupport {

// Remembers every address it was asked to open; opens nothing.
class RecordingBrowser final : public platform::Browser {
 public:
  bool openUrl(const std::string& url) override {
    mUrls.push_back(url);
    return mResult;
  }
  [[nodiscard]] const std::vector<std::string>& urls() const { return mUrls; }
  void setResult(bool result) { mResult = result; }

 private:
  std::vector<std::string> mUrls;
  bool mResult = true;
};

// Hands out the given numbers in turn, then repeats the last one.
class ScriptedRandom final : public platform::UniformRandom {
 public:
  explicit ScriptedRandom(std::vector<double> values) : mValues(std::move(values)) {}
  [[nodiscard]] double next() override {
    if (mValues.empty()) return 0;
    const double v = mValues[std::min(mNext, mValues.size() - 1)];
    ++mNext;
    return v;
  }

 private:
  std::vector<double> mValues;
  std::size_t mNext = 0;
};

// Installs a platform service for the lifetime of the guard, then puts the
// default back.
template <class Service, class Double>
class Installed {
 public:
  explicit Installed(std::shared_ptr<Double> d) : mDouble(std::move(d)) { Service::install(mDouble); }
  ~Installed() { Service::install(nullptr); }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
  [[nodiscard]] Double& operator*() const { return *mDouble; }
  [[nodiscard]] Double* operator->() const { return mDouble.get(); }

 private:
  std::shared_ptr<Double> mDouble;
};

}  // namespace testsupport
