#pragma once

#include <map>
#include <string>
#include <vector>

namespace poker {

// What a registered object does with a command typed on the console.
class DebugConsoleProcessor {
 public:
  virtual ~DebugConsoleProcessor() = default;
  virtual void processCommand(const std::string& command, const std::vector<std::string>& params) = 0;
};

// The console's commands: each name with its description and the processors
// that run it, in the order the names were first registered.
class CommandRegistry {
 public:
  using Processor = DebugConsoleProcessor;

  void add(const std::string& name, Processor& processor, const std::string& description = "");
  void remove(const std::string& name, Processor& processor);
  [[nodiscard]] bool has(const std::string& name) const { return mEntries.count(name) != 0; }
  [[nodiscard]] const std::vector<std::string>& names() const { return mNames; }
  [[nodiscard]] std::string description(const std::string& name) const;
  // The first name that starts with `prefix`; the prefix itself when none does.
  [[nodiscard]] std::string complete(const std::string& prefix) const;
  // Runs `command` on each of its processors that is still registered when
  // its turn comes (a processor may unregister itself or others); false when
  // the command is not registered.
  bool run(const std::string& command, const std::vector<std::string>& params);

 private:
  struct Entry {
    std::string description;
    std::vector<Processor*> processors;
  };
  std::map<std::string, Entry> mEntries;
  std::vector<std::string> mNames;
};

}  // namespace poker
