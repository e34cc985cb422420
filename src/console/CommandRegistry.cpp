/*
 * Keeps console commands and passes each call to the processors registered for its name. mEntries
 * serves lookup while mNames keeps the registration order for listing and completion, so a name
 * must enter and leave both together. Processors are borrowed pointers: each must be removed
 * before it is destroyed.
 */
#include "console/CommandRegistry.h"

#include <algorithm>

namespace poker {

void CommandRegistry::add(const std::string& name, Processor& processor, const std::string& description) {
  auto [it, added] = mEntries.try_emplace(name);
  if (added) {
    it->second.description = description;
    mNames.push_back(name);
  }
  it->second.processors.push_back(&processor);
  // A later registration replaces the description only if it brings one.
  if (!description.empty()) it->second.description = description;
}

void CommandRegistry::remove(const std::string& name, Processor& processor) {
  auto it = mEntries.find(name);
  if (it == mEntries.end()) return;
  auto& list = it->second.processors;
  if (auto p = std::find(list.begin(), list.end(), &processor); p != list.end()) list.erase(p);
  // The name goes only with its last processor.
  if (!list.empty()) return;
  mEntries.erase(it);
  mNames.erase(std::remove(mNames.begin(), mNames.end(), name), mNames.end());
}

std::string CommandRegistry::description(const std::string& name) const {
  auto it = mEntries.find(name);
  return it == mEntries.end() ? std::string() : it->second.description;
}

std::string CommandRegistry::complete(const std::string& prefix) const {
  if (prefix.empty()) return prefix;
  for (const auto& name : mNames) {
    if (name.compare(0, prefix.size(), prefix) == 0) return name;
  }
  return prefix;
}

bool CommandRegistry::run(const std::string& command, const std::vector<std::string>& params) {
  auto it = mEntries.find(command);
  if (it == mEntries.end()) return false;
  // Iterates over a copy because a processor may change the list, or drop the whole command, while
  // it runs; the fresh lookup then skips those already gone.
  const std::vector<Processor*> processors = it->second.processors;
  for (Processor* processor : processors) {
    auto now = mEntries.find(command);
    if (now == mEntries.end()) break;
    const auto& current = now->second.processors;
    if (std::find(current.begin(), current.end(), processor) != current.end())
      processor->processCommand(command, params);
  }
  return true;
}

}  // namespace poker
