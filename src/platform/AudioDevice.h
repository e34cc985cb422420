#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace poker {

// A decoded sound, as the audio device keeps it.
class LoadedSound {
 public:
  virtual ~LoadedSound() = default;
  // Length in seconds.
  [[nodiscard]] virtual double duration() const = 0;
};

// Where sounds are decoded and mixed. Playbacks have ids that are never
// reused; only a playback that ends by itself is reported as finished, and
// reports arrive on the UI thread from update().
class AudioDevice {
 public:
  using PlaybackId = std::uint64_t;
  using FinishedHandler = std::function<void(PlaybackId)>;

  virtual ~AudioDevice() = default;

  // nullptr when the file is missing or cannot be decoded.
  virtual std::shared_ptr<LoadedSound> load(const std::string& path) = 0;
  // Starts `sound` at `startSeconds` at volume 0..1; 0 when it cannot play.
  virtual PlaybackId play(const std::shared_ptr<LoadedSound>& sound, double startSeconds, double volume) = 0;
  // Stops a playback (no finished report); returns the position it reached.
  virtual double stop(PlaybackId id) = 0;
  // Seconds played so far (the end once it has finished).
  [[nodiscard]] virtual double position(PlaybackId id) const = 0;
  virtual void setFinishedHandler(FinishedHandler handler) = 0;
  // Delivers the finished reports that came in since the last call.
  virtual void update() = 0;
  // Something is playing, so an end may still have to be reported.
  [[nodiscard]] virtual bool isPlaying() const { return false; }
};

}  // namespace poker
