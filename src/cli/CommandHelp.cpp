/*
 * Builds the help text from two tables in one format: the engine's static command descriptions and
 * a small local table for the words the program answers itself. Both list() and one() resolve a
 * name through find(), which decides which table wins, and ask the engine instance which commands
 * it really answers. They return finished lines and print nothing.
 */
#include "cli/CommandHelp.h"

#include <algorithm>

#include "playingcards/PokerGameEngine.h"

namespace poker::CommandHelp {

namespace {

using Info = PokerGameEngine::CommandInfo;

std::string usageOf(std::string_view name, const Info* info) {
  std::string text(name);
  if (info && !info->params.empty()) {
    text += ' ';
    text += info->params;
  }
  return text;
}

std::string indented(std::string_view label, std::string_view text) {
  std::string line(2, ' ');
  line += label;
  line += text;
  return line;
}

// The program's own words, described like the engine's commands.
const std::vector<Info>& ownWords() {
  static const std::vector<Info> words = {
      {HELP, "", "[COMMAND]", "any state", "list the commands, or explain one", "help ba"},
      {QUIT, EXIT, "", "any state", "end poker-cli (so does the end of input, Ctrl+D)", "quit"},
  };
  return words;
}

// The engine's table is searched first, so a word in both takes the engine's description. Null
// means that neither table knows the name.
const Info* find(std::string_view name) {
  if (const Info* info = PokerGameEngine::commandInfo(name)) return info;
  for (const Info& info : ownWords()) {
    if (info.name == name || info.alias == name) return &info;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> list(const PokerGameEngine& engine) {
  std::vector<std::string> names = engine.commandNames();
  for (const Info& info : ownWords()) {
    names.emplace_back(info.name);
    if (!info.alias.empty()) names.emplace_back(info.alias);
  }
  std::size_t width = 0;
  for (const auto& name : names)
    width = std::max(width, usageOf(name, find(name)).size());
  std::vector<std::string> lines;
  lines.push_back("Commands (\"help COMMAND\" explains one):");
  for (const auto& name : names) {
    const Info* info = find(name);
    std::string line(2, ' ');
    line += usageOf(name, info);
    // Two spaces of indent and at least two of gap: with a widest usage of 12 characters, each
    // description starts after 16.
    line.resize(width + 4, ' ');
    if (!info) {
      line += "(no description)";
    } else if (info->alias == name) {
      line += "same as " + std::string(info->name);
    } else {
      line += info->summary;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> one(const PokerGameEngine& engine, std::string_view name) {
  const std::vector<std::string> known = engine.commandNames();
  const Info* info = find(name);
  const bool answered = std::find(known.begin(), known.end(), name) != known.end();
  // A command that has a description but is not answered by this engine counts as unknown too. A
  // program word passes as long as the engine's table has no entry for it.
  if (!info || (!answered && PokerGameEngine::commandInfo(name))) {
    return {"No command \"" + std::string(name) + "\": \"help\" lists them."};
  }
  std::vector<std::string> lines;
  lines.push_back(usageOf(name, info));
  lines.push_back(indented("", info->summary));
  if (!info->alias.empty()) {
    // Names the other spelling: "exit" shows "Also: quit" and "quit" shows "Also: exit".
    const std::string_view other = info->alias == name ? info->name : info->alias;
    lines.push_back(indented("Also: ", other));
  }
  lines.push_back(indented("Accepted in: ", info->states));
  lines.push_back(indented("Example: ", info->example));
  return lines;
}

}  // namespace poker::CommandHelp
