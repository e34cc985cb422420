#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace poker {

class Player;

// The final ranking of a game: one slot per place (slot 0 is first place),
// each holding a seat id or -1 while empty.
class PlayersRank {
 public:
  static constexpr const char* RANK_MODE_NDU = "rankMode ndu";
  static constexpr const char* RANK_MODE_DU = "rankMode du";

  // n places, all empty.
  void setNum(std::int32_t n);
  // All places empty, same count.
  void reset();
  [[nodiscard]] std::int32_t getNum() const { return static_cast<std::int32_t>(mPlayerIds.size()); }
  // No empty place (a ranking of no places is complete).
  [[nodiscard]] bool isRankComplete() const;

  // Puts the seat into the first empty place and returns its label (a message
  // id); nothing when every place is taken.
  std::optional<std::string> pushRank(const Player& player);
  // The label of the seat's place, or with isNumber its place as text ("１位",
  // "２位", "３位", then "{0}位"); nothing when the seat holds no place.
  [[nodiscard]] std::optional<std::string> getRank(const Player* player, bool isNumber = false) const;
  // The place (0 = first) of the seat id; -1 when it holds none.
  [[nodiscard]] std::int32_t getPosition(std::int32_t playerId) const;
  // Seat ids by place, -1 for an empty place.
  [[nodiscard]] const std::vector<std::int32_t>& getRankIds() const { return mPlayerIds; }

  // The label message id of place p (0 = first) among n places.
  [[nodiscard]] static const char* getRankLabel(std::int32_t p, std::int32_t n);

  [[nodiscard]] nlohmann::json save() const;
  // Restores the places; a saved id for which hasPlayer is false leaves its
  // place empty. False (nothing changed) when the record is malformed.
  bool load(const nlohmann::json& obj, const std::function<bool(std::int32_t)>& hasPlayer);

 private:
  std::vector<std::int32_t> mPlayerIds;
  std::string mRankMode = RANK_MODE_NDU;
};

}  // namespace poker
