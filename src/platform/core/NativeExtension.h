#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// One open channel to a piece of native platform code: operations are called
// by name with a list of arguments, and the native side answers later with
// status notifications (a code and a level text).
class NativeExtensionContext {
 public:
  using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;

  virtual ~NativeExtensionContext() = default;

  // Runs a native operation. `arguments` is a JSON array; the result is what
  // the operation returned, null when it returned nothing.
  virtual nlohmann::json call(const std::string& operation, const nlohmann::json& arguments) = 0;
  // Closes the channel; later calls return null.
  virtual void dispose() = 0;

  void setStatusHandler(StatusHandler handler) { mHandler = std::move(handler); }
  // Delivers a status notification to the handler. The native side posts its
  // answers through here, between frames; the app may raise its own.
  void dispatchStatus(const std::string& code, const std::string& level) {
    // A copy, so the handler may replace itself while it runs.
    const StatusHandler handler = mHandler;
    if (handler) handler(code, level);
  }

 private:
  StatusHandler mHandler;
};

// Opens native extensions by id. The desktop has none.
class NativeExtension {
 public:
  virtual ~NativeExtension() = default;
  // Null when the platform has no extension with that id.
  [[nodiscard]] virtual std::unique_ptr<NativeExtensionContext> createContext(const std::string& extensionId,
                                                                              const std::string& contextType) = 0;

  static NativeExtension& current();
  static void install(std::shared_ptr<NativeExtension> extension);
};

// The desktop: no native extension exists.
class NoNativeExtension final : public NativeExtension {
 public:
  [[nodiscard]] std::unique_ptr<NativeExtensionContext> createContext(const std::string&, const std::string&) override {
    return nullptr;
  }
};

}  // namespace platform
