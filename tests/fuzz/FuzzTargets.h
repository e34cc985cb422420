#pragma once

#include <cstddef>
#include <cstdint>

namespace poker::fuzz {

// The fuzzing entry points. Each takes one input and returns 0; a broken
// invariant aborts. The normal suite replays the seed corpus and every input a
// fuzzer once crashed on through the same functions.

// Lines of console text, each split as the console splits it, into one engine;
// the money at the table is checked after every command.
int commandLines(const std::uint8_t* data, std::size_t size);
// Bytes as a message catalogue.
int catalogue(const std::uint8_t* data, std::size_t size);
// Bytes as a stored record, read by the record reader and the three stores.
int record(const std::uint8_t* data, std::size_t size);
// Bytes as the saved-game record, loaded and then played on for a few commands.
int savedGame(const std::uint8_t* data, std::size_t size);

// Bytes as a player's choices: whole games played with the commands the
// engine takes in its state most of the time, other commands, spoilt and
// garbage lines mixed in. After every command the money is checked, and the
// game saved then loaded into a fresh engine must be the same game.
int gamePlay(const std::uint8_t* data, std::size_t size);
// The most lines one input plays (64 and two a byte up to this), and how many
// gamePlay has sent in this process.
inline constexpr int GAME_PLAY_MAX_LINES = 500;
std::uint64_t& gamePlayLines();

struct Target {
  const char* name;
  int (*run)(const std::uint8_t*, std::size_t);
};
inline constexpr Target TARGETS[] = {
    {"command_lines", commandLines}, {"catalogue", catalogue}, {"record", record},
    {"saved_game", savedGame},       {"game_play", gamePlay},
};

}  // namespace poker::fuzz
