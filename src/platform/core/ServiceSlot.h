#pragma once

#include <memory>

namespace platform {

// Where a platform service's implementation is installed: Default until one
// is installed, made on first use; installing none puts a Default back.
template <typename Service, typename Default>
class ServiceSlot {
 public:
  static std::shared_ptr<Service>& shared() {
    static std::shared_ptr<Service> installed = std::make_shared<Default>();
    return installed;
  }
  static Service& current() { return *shared(); }
  static void install(std::shared_ptr<Service> service) {
    shared() = service ? std::move(service) : std::make_shared<Default>();
  }
};

}  // namespace platform
