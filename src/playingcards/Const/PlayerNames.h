#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace poker {

// The seat names: three tables of ten names indexed by seat id, one of them
// in use at a time (chosen by the setting "nameType" at every round start).
class PlayerNames {
 public:
  static constexpr std::int32_t NAME_TYPE_SENGOKU = 0;
  static constexpr std::int32_t NAME_TYPE_NORMAL = 1;
  static constexpr std::int32_t NAME_TYPE_CPU = 2;
  static constexpr std::size_t NAME_NUM = 10;

  using Table = std::array<const char*, NAME_NUM>;
  // Catalogue message ids.
  static const Table PLAYER_NAMES_SENGOKU;
  static const Table PLAYER_NAMES_NORMAL;
  // Plain texts, not looked up.
  static const Table PLAYER_NAMES_CPU;

  static PlayerNames& i();

  // Types other than 0 and 2 select the ordinary names.
  void setNameType(std::int32_t nameType);
  [[nodiscard]] std::int32_t getNameType() const { return mNameType; }
  // The name of the seat id in the table in use; empty for an id outside 0-9.
  [[nodiscard]] std::string getName(std::int32_t id) const;

 private:
  PlayerNames() = default;
  std::int32_t mNameType = NAME_TYPE_NORMAL;
};

}  // namespace poker
