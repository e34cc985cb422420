/*
 * Keeps the ranking as a list of seat ids in which -1 marks a free place, so the order of pushRank
 * calls decides who stands where. The number of places has to be set first, by setNum or load,
 * because with no places pushRank returns nothing. Labels are not stored: they are worked out from
 * place and count at each query.
 */
#include "playingcards/PlayersRank.h"

#include <algorithm>

#include "Translate.h"
#include "playingcards/Player.h"

namespace poker {

void PlayersRank::setNum(std::int32_t n) {
  mPlayerIds.assign(static_cast<std::size_t>(std::max(n, 0)), -1);
}

void PlayersRank::reset() {
  std::fill(mPlayerIds.begin(), mPlayerIds.end(), -1);
}

bool PlayersRank::isRankComplete() const {
  return std::none_of(mPlayerIds.begin(), mPlayerIds.end(), [](std::int32_t id) { return id < 0; });
}

// The order of the tests settles small tables: a lone seat is first, not last. With n = 3 the
// labels are first, normal, last1; with n = 4 they are first, second, last2, last1.
const char* PlayersRank::getRankLabel(std::int32_t p, std::int32_t n) {
  if (p == 0) return Player::RANK_FIRST;
  if (n > 3 && p == 1) return Player::RANK_SECOND;
  if (p == n - 1) return Player::RANK_LAST1;
  if (n > 3 && p == n - 2) return Player::RANK_LAST2;
  return Player::RANK_NORMAL;
}

std::optional<std::string> PlayersRank::pushRank(const Player& player) {
  const auto it = std::find(mPlayerIds.begin(), mPlayerIds.end(), -1);
  if (it == mPlayerIds.end()) return std::nullopt;
  *it = player.getId();
  return std::string(getRankLabel(static_cast<std::int32_t>(it - mPlayerIds.begin()), getNum()));
}

std::int32_t PlayersRank::getPosition(std::int32_t playerId) const {
  // Without this, id -1 would match an empty place and be reported as ranked.
  if (playerId < 0) return -1;
  const auto it = std::find(mPlayerIds.begin(), mPlayerIds.end(), playerId);
  return it == mPlayerIds.end() ? -1 : static_cast<std::int32_t>(it - mPlayerIds.begin());
}

std::optional<std::string> PlayersRank::getRank(const Player* player, bool isNumber) const {
  if (player == nullptr) return std::nullopt;
  const std::int32_t p = getPosition(player->getId());
  if (p < 0) return std::nullopt;
  if (!isNumber) return _(getRankLabel(p, getNum()));
  switch (p + 1) {
    case 1:
      return _("１位");
    case 2:
      return _("２位");
    case 3:
      return _("３位");
    default:
      return _("{0}位", p + 1);
  }
}

nlohmann::json PlayersRank::save() const {
  return {{"mNum", getNum()}, {"mRankMode", mRankMode}, {"mPlayersIds", mPlayerIds}};
}

bool PlayersRank::load(const nlohmann::json& obj, const std::function<bool(std::int32_t)>& hasPlayer) {
  if (!obj.is_object()) return false;
  const auto num = obj.find("mNum");
  const auto ids = obj.find("mPlayersIds");
  if (num == obj.end() || !num->is_number_integer() || ids == obj.end() || !ids->is_array()) return false;
  // Read as 64 bits so that an oversized count fails the range test instead of being cut down to a
  // plausible one.
  const auto n = num->get<std::int64_t>();
  if (n < 0 || n > 64) return false;
  std::vector<std::int32_t> loaded(static_cast<std::size_t>(n), -1);
  // A short list leaves the remaining places empty and surplus ids are ignored: mNum 4 with ids
  // [2, 0] gives 2, 0, -1, -1.
  for (std::size_t i = 0; i < loaded.size() && i < ids->size(); ++i) {
    const auto& v = (*ids)[i];
    if (!v.is_number_integer()) continue;
    const auto id = v.get<std::int64_t>();
    if (id >= 0 && id <= 64 && hasPlayer(static_cast<std::int32_t>(id))) loaded[i] = static_cast<std::int32_t>(id);
  }
  mPlayerIds = std::move(loaded);
  if (const auto mode = obj.find("mRankMode"); mode != obj.end() && mode->is_string()) mRankMode = *mode;
  return true;
}

}  // namespace poker
