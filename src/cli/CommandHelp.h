#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace poker {

class PokerGameEngine;

// What poker-cli's "help" prints, made from the engine's command table.
namespace CommandHelp {

// The words poker-cli itself answers, before the engine sees a line.
inline constexpr std::string_view HELP = "help";
inline constexpr std::string_view QUIT = "quit";
inline constexpr std::string_view EXIT = "exit";

// One line per command the engine's dispatcher answers: the name with its
// parameters and what it does; then the program's own words.
[[nodiscard]] std::vector<std::string> list(const PokerGameEngine& engine);
// One command: its parameters, the states it is accepted in and an example;
// an unknown name says so and points at "help".
[[nodiscard]] std::vector<std::string> one(const PokerGameEngine& engine, std::string_view name);

}  // namespace CommandHelp

}  // namespace poker
