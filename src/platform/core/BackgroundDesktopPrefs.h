#pragma once

#include <memory>
#include <optional>

#include "platform/core/DesktopPrefs.h"

namespace platform {

// Another reader's answer, asked on a worker thread as soon as this is made:
// a desktop that is slow to answer (a hung session bus) never stalls the
// frame that first wants it. Until the answer is in there is no preference.
class BackgroundDesktopPrefs final : public DesktopPrefs {
 public:
  explicit BackgroundDesktopPrefs(std::shared_ptr<const DesktopPrefs> reader);

  [[nodiscard]] std::optional<bool> reduceMotion() const override;
  // Whether the reader has answered (with a preference or none).
  [[nodiscard]] bool answered() const;

 private:
  struct Answer;
  // Shared with the worker, which may outlive this object at the app's end.
  std::shared_ptr<Answer> mAnswer;
};

}  // namespace platform
