/*
 * Gives the console class bodies that keep a little state and otherwise do nothing. Commands,
 * printing, keys and text are accepted and dropped, and the queries answer with empty or neutral
 * values. What is really kept is the size, the values passed to the constructor and the set of
 * disabled print categories.
 */
#include "common/DebugConsole.h"

#include "display/DisplayObjectContainer.h"
#include "display/Quad.h"
#include "display/TextField.h"

namespace poker {

class DebugConsole::BuiltIns {};

DebugConsole::DebugConsole(display::DisplayEngine* engine, double width, double height, bool isDebugMode,
                           ActivationCallback activationCallback)
    : mEngine(engine),
      mWidth(width),
      mGameHeight(height),
      mIsDebugMode(isDebugMode),
      mActivationCallback(std::move(activationCallback)) {}

DebugConsole::~DebugConsole() = default;

void DebugConsole::setSize(double width, double height) {
  mWidth = width;
  mGameHeight = height;
}
// Only the last two arguments count: the size is stored in pixels as given, in keeping with
// unitScale(), which is 1 for any argument.
void DebugConsole::fitTo(double, double, double pixelWidth, double pixelHeight) {
  setSize(pixelWidth, pixelHeight);
}
double DebugConsole::unitScale(double) {
  return 1;
}
void DebugConsole::registerProcessor(const std::string&, Processor&, const std::string&) {}
void DebugConsole::unRegisterProcessor(const std::string&, Processor&) {}
std::string DebugConsole::description(const std::string&) const {
  return {};
}
void DebugConsole::processCommand(const std::string&, const std::vector<std::string>&) {}
void DebugConsole::triggerCommand(const std::string&, const std::vector<std::string>&) {}
void DebugConsole::println(const std::string&, const std::string&, std::uint32_t) {}
void DebugConsole::error(const std::string&) {}
// Only disabled categories are recorded, so a name that was never seen counts as enabled.
bool DebugConsole::isPrintCategoryEnabled(const std::string& category) const {
  return !mPrintCategoriesDisabledList.count(category);
}
void DebugConsole::enablePrintCategory(const std::string& category) {
  // One call undoes any number of earlier disablings, and a category that is not in the set is
  // left as it was.
  mPrintCategoriesDisabledList.erase(category);
}
void DebugConsole::disablePrintCategory(const std::string& category) {
  mPrintCategoriesDisabledList.insert(category);
}
std::string DebugConsole::getOutput() const {
  return {};
}
std::string DebugConsole::currentCommand() const {
  return {};
}
std::vector<std::string> DebugConsole::currentParams() const {
  return {};
}
std::string DebugConsole::findAutoCompletion(const std::string& prefix) const {
  // With no candidates to offer, the typed text comes back unchanged, so a caller that puts the
  // result in place of the input loses nothing.
  return prefix;
}
void DebugConsole::activate() {}
void DebugConsole::deactivate() {}
void DebugConsole::onKeyDown(int, bool, bool) {}
void DebugConsole::onTextInput(const std::string&) {}
void DebugConsole::onWheel(double) {}
void DebugConsole::paste(const std::string&) {}
int DebugConsole::keyCodeFromSdl(int sdlKeyCode) {
  return sdlKeyCode;
}
std::string DebugConsole::hintText() const {
  return {};
}
bool DebugConsole::hintVisible() const {
  return false;
}
double DebugConsole::outputY() const {
  return 0;
}
double DebugConsole::outputTextHeight() const {
  return mOutputHeight;
}
std::vector<std::string> DebugConsole::visibleLines() const {
  return {};
}
display::DisplayObject* DebugConsole::overlayObject() {
  // There is no overlay to show, so callers have to allow for null.
  return nullptr;
}
bool DebugConsole::takeInput(const platform::InputEvent&) {
  // No event is ever reported as taken, whatever its kind.
  return false;
}

}  // namespace poker
