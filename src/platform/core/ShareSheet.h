#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A picture handed to a share route: 8-bit RGBA, rows top to bottom.
struct SharePicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// The system share sheet and social composers. The desktop has none.
// An empty link means none; a null picture means none.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  // Each returns false when the platform has no such route.
  virtual bool composeTwitter(const std::string& message, const std::string& link,
                              std::shared_ptr<const SharePicture> picture) = 0;
  virtual bool composeFacebook(const std::string& message, const std::string& link,
                               std::shared_ptr<const SharePicture> picture) = 0;
  virtual bool share(const std::string& text, const std::string& link, std::shared_ptr<const SharePicture> picture) = 0;

  static ShareSheet& current();
  static void install(std::shared_ptr<ShareSheet> shareSheet);
};

class NoShareSheet final : public ShareSheet {
 public:
  bool composeTwitter(const std::string&, const std::string&, std::shared_ptr<const SharePicture>) override {
    return false;
  }
  bool composeFacebook(const std::string&, const std::string&, std::shared_ptr<const SharePicture>) override {
    return false;
  }
  bool share(const std::string&, const std::string&, std::shared_ptr<const SharePicture>) override { return false; }
};

}  // namespace platform
