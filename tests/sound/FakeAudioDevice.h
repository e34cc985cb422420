/*
 * Lets a test move playbacks along by hand and see what the device was asked to do. play() adds an
 * entry to plays, and both stop() and finish() mark the entry as no longer playing. Only finish()
 * also queues the id, which the next update() passes to the finished handler.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

// An audio device that plays nothing and records every call; a test ends
// playbacks with finish().
class FakeAudioDevice final : public poker::AudioDevice {
 public:
  struct Sound final : poker::LoadedSound {
    std::string path;
    double seconds = 1;
    [[nodiscard]] double duration() const override { return seconds; }
  };
  struct Play {
    PlaybackId id;
    std::string path;
    double start;
    double volume;
    bool playing = true;
  };

  std::shared_ptr<poker::LoadedSound> load(const std::string& path) override {
    ++loads;
    // A path with "missing" in it acts as a file that cannot be loaded; the attempt is still
    // counted.
    if (path.find("missing") != std::string::npos) return nullptr;
    auto s = std::make_shared<Sound>();
    s->path = path;
    return s;
  }
  PlaybackId play(const std::shared_ptr<poker::LoadedSound>& sound, double startSeconds, double volume) override {
    auto* s = dynamic_cast<Sound*>(sound.get());
    const PlaybackId id = next++;
    plays.push_back({id, s ? s->path : "", startSeconds, volume});
    return id;
  }
  double stop(PlaybackId id) override {
    ++stops;
    for (auto& p : plays) {
      if (p.id == id) p.playing = false;
    }
    // Returns where the playback stopped: the position a test put in positionOf, or else 0.25.
    return positionOf.count(id) ? positionOf[id] : 0.25;
  }
  [[nodiscard]] double position(PlaybackId) const override { return 0.25; }
  void setFinishedHandler(FinishedHandler handler) override { mHandler = std::move(handler); }
  void update() override {
    // The queue is emptied before any handler runs, so an id that a handler adds through finish()
    // waits for the next update() and does not disturb this loop.
    auto done = std::move(pending);
    pending.clear();
    for (auto id : done) {
      if (mHandler) mHandler(id);
    }
  }
  // The playback ends by itself; reported at the next update().
  void finish(PlaybackId id) {
    for (auto& p : plays) {
      if (p.id == id) p.playing = false;
    }
    pending.push_back(id);
  }

  std::vector<Play> plays;
  std::map<PlaybackId, double> positionOf;
  std::vector<PlaybackId> pending;
  int loads = 0;
  int stops = 0;

 private:
  FinishedHandler mHandler;
  PlaybackId next = 1;
};
