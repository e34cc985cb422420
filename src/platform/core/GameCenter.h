#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The system's leaderboard service: sign-in, score report, the standard
// leaderboard screen. The desktop has none.
class GameCenter {
 public:
  virtual ~GameCenter() = default;
  [[nodiscard]] virtual bool isSupported() const = 0;
  // Asks the service to sign the local player in; the answer comes later and
  // shows in isAuthenticated().
  virtual void authenticateLocalPlayer() = 0;
  [[nodiscard]] virtual bool isAuthenticated() const = 0;
  virtual void reportScore(const std::string& leaderboardId, std::int64_t value) = 0;
  virtual void showStandardLeaderboard(const std::string& leaderboardId) = 0;

  static GameCenter& current();
  static void install(std::shared_ptr<GameCenter> gameCenter);
};

class NoGameCenter final : public GameCenter {
 public:
  [[nodiscard]] bool isSupported() const override { return false; }
  void authenticateLocalPlayer() override {}
  [[nodiscard]] bool isAuthenticated() const override { return false; }
  void reportScore(const std::string&, std::int64_t) override {}
  void showStandardLeaderboard(const std::string&) override {}
};

}  // namespace platform
