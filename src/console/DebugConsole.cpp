#include "console/DebugConsole.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/CommonApp.h"
#include "common/PT.h"
#include "display/DisplayEngine.h"
#include "display/DisplayObjectContainer.h"
#include "display/FontRegistry.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/TextField.h"
#include "platform/Clipboard.h"
#include "platform/core/UniformRandom.h"
#include "playingcards/EngineConsole.h"
#include "playingcards/json/CommandLine.h"

namespace poker {

namespace {

constexpr double BACKGROUND_ALPHA = 0.7;
constexpr double HINT_GAP = 3;
constexpr double MARKER_WIDTH = 7;
constexpr double OUTPUT_MARGIN = 2;
constexpr std::size_t TAB_STOP = 8;
constexpr const char* BANNER_PREFIX = "> Console v ";

// The engines' "[e] " and "[eP] " lines go to the app's console.
class ConsoleSink final : public EngineConsole {
 public:
  void print(const std::string& line) override {
    if (CommonApp::console) CommonApp::console->println(line);
  }
};

std::size_t codepointLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

// The font has no tab glyph: tabs become blanks up to the next stop.
std::string expandTabs(const std::string& line) {
  std::string out;
  std::size_t column = 0;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t n = std::min(codepointLength(static_cast<unsigned char>(line[i])), line.size() - i);
    if (line[i] == '\t') {
      const std::size_t fill = TAB_STOP - column % TAB_STOP;
      out.append(fill, ' ');
      column += fill;
    } else {
      out.append(line, i, n);
      ++column;
    }
    i += n;
  }
  return out;
}

// Pasted text goes into a one-line field: line breaks and tabs become blanks,
// other control characters are dropped.
std::string oneLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\n' || c == '\r' || c == '\t') {
      out += ' ';
    } else if (c >= 0x20 && c != 0x7F) {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string numberText(double n) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  return std::string(buffer, result.ptr);
}

std::shared_ptr<display::TextField> monoField(double size, std::uint32_t color) {
  auto field = std::make_shared<display::TextField>(0, 0, "", display::FontRegistry::MONOSPACE, size, color);
  field->setHAlign(display::HAlign::LEFT);
  field->setVAlign(display::VAlign::TOP);
  field->setTouchable(false);
  return field;
}

}  // namespace

DebugConsole::DebugConsole(display::DisplayEngine* engine, double width, double height, bool isDebugMode,
                           ActivationCallback activationCallback)
    : mEngine(engine),
      mWidth(width),
      mGameHeight(height),
      mIsDebugMode(isDebugMode),
      mActivationCallback(std::move(activationCallback)),
      mRoot(std::make_shared<display::Sprite>()),
      mBackground(std::make_shared<display::Quad>(1, 1, 0x000000)),
      mInputBackground(std::make_shared<display::Quad>(1, 1, 0x000000)),
      mOutputClip(std::make_shared<display::Sprite>()),
      mOutput(std::make_shared<display::Sprite>()),
      mInputField(monoField(INPUT_FONT_SIZE, DEFAULT_COLOR)),
      mAutoCompletionField(monoField(INPUT_FONT_SIZE, 0x000000)),
      mAutoCompletionBackground(std::make_shared<display::Quad>(1, 1, DEFAULT_COLOR)),
      mCharMarker(std::make_shared<display::Quad>(MARKER_WIDTH, 1, DEFAULT_COLOR)) {
  mRoot->setName("DebugConsole");
  mOutput->setName("output");
  mInputField->setName("commandLine");
  mAutoCompletionField->setName("completionHint");
  mBackground->setAlpha(BACKGROUND_ALPHA);
  mInputBackground->setAlpha(BACKGROUND_ALPHA);
  mInputField->setAutoSize(display::AutoSize::HORIZONTAL);
  mInputField->setVAlign(display::VAlign::CENTER);
  mAutoCompletionField->setAutoSize(display::AutoSize::HORIZONTAL);
  mAutoCompletionField->setVAlign(display::VAlign::CENTER);
  mAutoCompletionField->setVisible(false);
  mAutoCompletionBackground->setVisible(false);
  mRoot->addChild(mBackground);
  mOutputClip->addChild(mOutput);
  mRoot->addChild(mOutputClip);
  mRoot->addChild(mInputBackground);
  mRoot->addChild(mInputField);
  mRoot->addChild(mAutoCompletionBackground);
  mRoot->addChild(mAutoCompletionField);
  mRoot->addChild(mCharMarker);
  layout();

  disablePrintCategory(KEYBOARD_CATEGORY);
  printBanner();
  registerProcessor("help", *this, "Console help info.");
  registerProcessor("clear", *this, "Clear console output.");
  registerProcessor("pcat", *this, "Print category [info/enable/disable] [category].");
  registerProcessor("color", *this, "Generate a random color.");
  registerProcessor("copy2clipboard", *this, "Copy console output to clipboard.");
  layoutCommandLine();
  if (mEngine) mEngine->setOverlay(this);
}

DebugConsole::~DebugConsole() {
  if (mEngine && mEngine->overlay() == this) mEngine->setOverlay(nullptr);
}

void DebugConsole::install(std::shared_ptr<DebugConsole> console) {
  const bool exists = console != nullptr;
  CommonApp::console = std::move(console);
  EngineConsole::install(exists ? std::make_shared<ConsoleSink>() : nullptr);
}

double DebugConsole::unitScale(double pixelWidth) {
  return std::max(1.0, pixelWidth / REFERENCE_WIDTH);
}

void DebugConsole::fitTo(double x, double y, double pixelWidth, double pixelHeight) {
  mUnitScale = unitScale(pixelWidth);
  mRoot->setPosition(x, y);
  mRoot->setScale(mUnitScale);
  for (auto* field : {mInputField.get(), mAutoCompletionField.get()})
    field->setRenderScale(mUnitScale);
  for (auto& line : mOutputLines)
    line.field->setRenderScale(mUnitScale);
  setSize(pixelWidth / mUnitScale, pixelHeight / mUnitScale);
}

void DebugConsole::setSize(double width, double height) {
  mWidth = std::max(1.0, width);
  mGameHeight = std::max(INPUT_HEIGHT, height);
  layout();
}

void DebugConsole::layout() {
  mBackground->setSize(mWidth, mGameHeight);
  mInputBackground->setSize(mWidth, INPUT_HEIGHT);
  mInputBackground->setY(mGameHeight - INPUT_HEIGHT);
  mOutputClip->setClipRect(display::Rectangle{0, 0, mWidth, mGameHeight - INPUT_HEIGHT});
  // Every line wraps anew at the new width.
  mOutputHeight = 0;
  for (auto& line : mOutputLines)
    placeLine(line);
  setOutputY(visibleHeight() - mOutputHeight);
  layoutCommandLine();
}

void DebugConsole::registerProcessor(const std::string& name, Processor& console, const std::string& description) {
  auto [it, added] = mProcessors.try_emplace(name);
  if (added) {
    it->second.description = description;
    mCommandList.push_back(name);
  }
  it->second.processors.push_back(&console);
  if (!description.empty()) it->second.description = description;
}

void DebugConsole::unRegisterProcessor(const std::string& name, Processor& console) {
  auto it = mProcessors.find(name);
  if (it == mProcessors.end()) return;
  auto& list = it->second.processors;
  if (auto p = std::find(list.begin(), list.end(), &console); p != list.end()) list.erase(p);
  if (!list.empty()) return;
  mProcessors.erase(it);
  mCommandList.erase(std::remove(mCommandList.begin(), mCommandList.end(), name), mCommandList.end());
}

std::string DebugConsole::description(const std::string& name) const {
  auto it = mProcessors.find(name);
  return it == mProcessors.end() ? std::string() : it->second.description;
}

std::string DebugConsole::findAutoCompletion(const std::string& prefix) const {
  if (prefix.empty()) return prefix;
  for (const auto& name : mCommandList) {
    if (name.compare(0, prefix.size(), prefix) == 0) return name;
  }
  return prefix;
}

void DebugConsole::triggerCommand(const std::string& command, const std::vector<std::string>& params) {
  runLine(command, params);
}

void DebugConsole::runLine(std::string command, const std::vector<std::string>& params) {
  if (!mProcessors.count(command)) command = findAutoCompletion(command);
  const std::string joined = CommandLine::join(params);
  auto it = mProcessors.find(command);
  if (it == mProcessors.end()) {
    if (!notCommandCallback) {
      println("> \"" + command + "\"\tcommand is not registered. Type help for more info.");
      return;
    }
    println("> " + command + " " + joined);
    // A copy: the callback may replace or clear itself.
    NotCommandCallback callback = notCommandCallback;
    callback(command, joined);
    return;
  }
  println("> " + command + " " + joined);
  // A processor may unregister itself or others while the command runs.
  const std::vector<Processor*> processors = it->second.processors;
  for (Processor* processor : processors) {
    auto now = mProcessors.find(command);
    if (now == mProcessors.end()) break;
    const auto& current = now->second.processors;
    if (std::find(current.begin(), current.end(), processor) != current.end())
      processor->processCommand(command, params);
  }
}

void DebugConsole::processCommand(const std::string& command, const std::vector<std::string>& params) {
  if (command == "help") {
    PT table({"command", "description"});
    for (const auto& name : mCommandList)
      table.addRow({name, description(name)});
    println(table.toString());
  } else if (command == "clear") {
    clearOutput();
    printBanner();
  } else if (command == "pcat") {
    pcat(params);
  } else if (command == "color") {
    randomColor();
  } else if (command == "copy2clipboard") {
    platform::Clipboard::setText(getOutput());
    println("Output copied to clipboard.");
  }
}

void DebugConsole::pcat(const std::vector<std::string>& params) {
  static const std::string USAGE = "Usage: pcat [info/enable/disable] [category]";
  const std::string action = params.empty() ? std::string() : params[0];
  const std::string category = params.size() > 1 ? params[1] : std::string();
  if (action == "info") {
    std::string list;
    for (const auto& name : mPrintCategoriesDisabledList)
      list += (list.empty() ? "" : ",") + name;
    println("Disabled categories: " + list);
  } else if ((action == "enable" || action == "disable") && !category.empty()) {
    if (action == "enable") {
      enablePrintCategory(category);
      println("Print category " + category + " enabled.");
    } else {
      disablePrintCategory(category);
      println("Print category " + category + " disabled.");
    }
  } else {
    println(USAGE);
  }
}

void DebugConsole::randomColor() {
  constexpr double RANGE = 0xFFFFFF;
  double n = platform::UniformRandom::current().next() * RANGE;
  if (!(n >= 0) || n >= RANGE) n = 0;
  println(numberText(n) + ": Lorem ipsum dolor sit amet, consectetur adipisicing elit, (...)", DEFAULT_CATEGORY,
          static_cast<std::uint32_t>(n));
}

void DebugConsole::println(const std::string& value, const std::string& category, std::uint32_t color) {
  if (!isPrintCategoryEnabled(category)) return;
  if (mOutputHeight >= MAX_OUTPUT_HEIGHT) clearOutput();
  mOutputText += value;
  mOutputText += '\n';
  std::string shown = value;
  std::replace(shown.begin(), shown.end(), '\r', '\n');
  std::size_t start = 0;
  while (true) {
    const std::size_t end = shown.find('\n', start);
    OutputLine line;
    line.text = shown.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::string expanded = expandTabs(line.text);
    // An empty line is still a line high.
    line.field = monoField(OUTPUT_FONT_SIZE, color & 0xFFFFFF);
    line.field->setAutoSize(display::AutoSize::VERTICAL);
    line.field->setRenderScale(mUnitScale);
    line.field->setText(expanded.empty() ? " " : expanded);
    placeLine(line);
    mOutput->addChild(line.field);
    mOutputLines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  setOutputY(visibleHeight() - mOutputHeight);
}

void DebugConsole::placeLine(OutputLine& line) {
  line.field->setWidth(mWidth - 2 * OUTPUT_MARGIN);
  line.field->setX(OUTPUT_MARGIN);
  const display::Rectangle text = line.field->textBounds();
  line.top = mOutputHeight;
  line.height = text.height > 0 ? text.height : OUTPUT_FONT_SIZE;
  line.field->setY(line.top - text.y);
  mOutputHeight += line.height;
}

void DebugConsole::error(const std::string& message) {
  println("> Error: " + message, ERROR_CATEGORY, ERROR_COLOR);
}

void DebugConsole::clearOutput() {
  mOutput->removeChildren();
  mOutputLines.clear();
  mOutputText.clear();
  mOutputHeight = 0;
  setOutputY(visibleHeight());
}

void DebugConsole::printBanner() {
  println(std::string(BANNER_PREFIX) + VERSION + ". Type help for info.");
}

void DebugConsole::setOutputY(double y) {
  mOutput->setY(y);
  // Lines outside the visible area are not drawn (nor rasterized).
  const double bottom = mGameHeight - INPUT_HEIGHT;
  for (auto& line : mOutputLines) {
    const bool inView = y + line.top < bottom && y + line.top + line.height > 0;
    // Only the lines in view keep a picture, so a long output costs no texture memory.
    if (!inView && line.field->visible()) line.field->releaseTexture();
    line.field->setVisible(inView);
  }
}

void DebugConsole::onWheel(double delta) {
  if (!mActivated || mOutputHeight <= visibleHeight()) return;
  const double lowest = visibleHeight() - mOutputHeight;
  setOutputY(std::clamp(mOutput->y() + delta * 10, lowest, 0.0));
}

bool DebugConsole::isPrintCategoryEnabled(const std::string& category) const {
  return mPrintCategoriesDisabledList.count(category) == 0;
}

void DebugConsole::enablePrintCategory(const std::string& category) {
  mPrintCategoriesDisabledList.erase(category);
}

void DebugConsole::disablePrintCategory(const std::string& category) {
  mPrintCategoriesDisabledList.insert(category);
}

std::string DebugConsole::getOutput() const {
  std::string out = mOutputText;
  std::replace(out.begin(), out.end(), '\r', '\n');
  return out;
}

std::string DebugConsole::currentCommand() const {
  return CommandLine::parse(mLine, 1).command;
}

std::vector<std::string> DebugConsole::currentParams() const {
  return CommandLine::parse(mLine, 1).params;
}

void DebugConsole::activate() {
  if (mActivated || !mIsDebugMode) return;
  mActivated = true;
  if (mActivationCallback) {
    ActivationCallback callback = mActivationCallback;
    callback(true);
  }
}

void DebugConsole::deactivate() {
  if (!mActivated) return;
  mActivated = false;
  if (mActivationCallback) {
    ActivationCallback callback = mActivationCallback;
    callback(false);
  }
}

void DebugConsole::enterLine() {
  const CommandLine typed = CommandLine::parse(CommandLine::trimEnd(mLine), 1);
  if (typed.command.empty()) {
    println(">");
  } else {
    const std::string completed = mProcessors.count(typed.command) ? typed.command : findAutoCompletion(typed.command);
    runLine(typed.command, typed.params);
    mCommandHistory.push_back(typed.params.empty() ? completed : completed + " " + typed.joinedParams());
    mCommandHistoryIndex = static_cast<int>(mCommandHistory.size());
  }
  mLine = "> ";
}

void DebugConsole::completeCommandWord() {
  const CommandLine typed = CommandLine::parse(mLine, 1);
  const std::string completion = findAutoCompletion(typed.command);
  std::string line = "> " + completion + " " + typed.joinedParams();
  if (!completion.empty() && !typed.params.empty()) line += ' ';
  mLine = std::move(line);
}

void DebugConsole::append(const std::string& text) {
  mLine += text;
}

void DebugConsole::onKeyDown(int keyCode, bool ctrl, bool shift) {
  mSwallowText.clear();
  println("Keyboard event " + std::to_string(keyCode), KEYBOARD_CATEGORY, KEYBOARD_COLOR);
  if (keyCode == KEY_ESCAPE) {
    if (mActivated) {
      deactivate();
    } else {
      activate();
    }
  } else if (mActivated) {
    const int history = static_cast<int>(mCommandHistory.size());
    switch (keyCode) {
      case KEY_ENTER:
        enterLine();
        break;
      case KEY_BACKSPACE:
        if (mLine.size() > 2) {
          std::size_t cut = mLine.size() - 1;
          while (cut > 2 && (static_cast<unsigned char>(mLine[cut]) & 0xC0) == 0x80)
            --cut;
          mLine.erase(cut);
        }
        break;
      case KEY_SPACE:
        completeCommandWord();
        mSwallowText = " ";
        break;
      case KEY_DOWN:
        if (history > 0 && mCommandHistoryIndex < history) {
          ++mCommandHistoryIndex;
          mLine = mCommandHistoryIndex >= history ? "> " : "> " + mCommandHistory[mCommandHistoryIndex];
        }
        break;
      case KEY_UP:
        if (history > 0) {
          mCommandHistoryIndex = std::clamp(mCommandHistoryIndex - 1, 0, history - 1);
          mLine = "> " + mCommandHistory[mCommandHistoryIndex];
        }
        break;
      case KEY_PAGE_UP:
        onWheel(5);
        break;
      case KEY_PAGE_DOWN:
        onWheel(-5);
        break;
      default:
        if (ctrl && keyCode == KEY_L) {
          triggerCommand("clear");
        } else if (ctrl && keyCode == KEY_V) {
          append(oneLine(platform::Clipboard::text()));
        } else if (shift && keyCode == KEY_JP_UNDERSCORE) {
          append("_");
          mSwallowText = "_";
        }
        // Other characters arrive as text input.
        break;
    }
    updateHint();
  }
  layoutCommandLine();
}

void DebugConsole::onTextInput(const std::string& text) {
  if (!mActivated) return;
  const bool repeat = !mSwallowText.empty() && text == mSwallowText;
  mSwallowText.clear();
  if (repeat) return;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = std::min(codepointLength(static_cast<unsigned char>(text[i])), text.size() - i);
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ' ') {
      completeCommandWord();
    } else if (c >= 0x20 && c != 0x7F) {
      append(text.substr(i, n));
    }
    i += n;
  }
  updateHint();
  layoutCommandLine();
}

void DebugConsole::paste(const std::string& text) {
  append(oneLine(text));
  updateHint();
  layoutCommandLine();
}

void DebugConsole::updateHint() {
  const CommandLine typed = CommandLine::parse(mLine, 1);
  const std::string completion = findAutoCompletion(typed.command);
  const bool shown = !typed.command.empty() && completion != typed.command && typed.params.empty();
  mAutoCompletionField->setText(shown ? completion.substr(typed.command.size()) : std::string());
  mAutoCompletionField->setVisible(shown);
  mAutoCompletionBackground->setVisible(shown);
}

void DebugConsole::layoutCommandLine() {
  const double top = mGameHeight - INPUT_HEIGHT;
  mInputField->setText(mLine);
  mInputField->setHeight(INPUT_HEIGHT);
  const display::Rectangle typed = mInputField->textBounds();
  // A line longer than the console keeps its end in view.
  const double right = mWidth - MARKER_WIDTH - HINT_GAP;
  mInputField->setPosition(std::min(0.0, right - (typed.x + typed.width)), top);
  const double end = mInputField->x() + typed.x + typed.width;
  const bool hint = mAutoCompletionField->visible();
  mAutoCompletionField->setHeight(INPUT_HEIGHT);
  mAutoCompletionField->setPosition(end + HINT_GAP, top);
  const display::Rectangle hinted = mAutoCompletionField->textBounds();
  mAutoCompletionBackground->setSize(std::max(1.0, hinted.width), std::max(1.0, hinted.height));
  mAutoCompletionBackground->setPosition(mAutoCompletionField->x() + hinted.x, top + hinted.y);
  mCharMarker->setColor(hint ? 0x000000 : DEFAULT_COLOR);
  mCharMarker->setPosition(end, top + typed.y + typed.height);
}

std::string DebugConsole::hintText() const {
  return mAutoCompletionField->text();
}

bool DebugConsole::hintVisible() const {
  return mAutoCompletionField->visible();
}

double DebugConsole::outputY() const {
  return mOutput->y();
}

double DebugConsole::outputTextHeight() const {
  return mOutputHeight;
}

std::vector<std::string> DebugConsole::visibleLines() const {
  std::vector<std::string> lines;
  for (const auto& line : mOutputLines) {
    if (line.field->visible()) lines.push_back(line.text);
  }
  return lines;
}

std::vector<std::string> DebugConsole::overlayLines() const {
  std::vector<std::string> lines = visibleLines();
  lines.push_back(mLine);
  return lines;
}

display::DisplayObject* DebugConsole::overlayObject() {
  return mActivated ? mRoot.get() : nullptr;
}

int DebugConsole::keyCodeFromSdl(int sdlKeyCode) {
  switch (sdlKeyCode) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KEY_ENTER;
    case SDLK_PAGEUP:
      return KEY_PAGE_UP;
    case SDLK_PAGEDOWN:
      return KEY_PAGE_DOWN;
    case SDLK_END:
      return 35;
    case SDLK_HOME:
      return 36;
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return KEY_UP;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return KEY_DOWN;
    case SDLK_INSERT:
      return 45;
    case SDLK_DELETE:
      return 46;
    case SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_INTERNATIONAL1):
      return KEY_JP_UNDERSCORE;
    default:
      break;
  }
  // Letters are reported by their capital's code.
  if (sdlKeyCode >= SDLK_a && sdlKeyCode <= SDLK_z) return sdlKeyCode - SDLK_a + 'A';
  return sdlKeyCode;
}

bool DebugConsole::takeInput(const platform::InputEvent& event) {
  using T = platform::InputEvent::Type;
  switch (event.type) {
    case T::KEY_DOWN: {
      const int code = keyCodeFromSdl(event.keyCode);
      const bool wasActive = mActivated;
      // Shift+Insert pastes as Ctrl+V does.
      if (mActivated && event.shift && code == 45) {
        paste(platform::Clipboard::text());
        return true;
      }
      onKeyDown(code, event.ctrl, event.shift);
      return wasActive || (code == KEY_ESCAPE && mIsDebugMode);
    }
    case T::KEY_UP:
      return mActivated || (mIsDebugMode && keyCodeFromSdl(event.keyCode) == KEY_ESCAPE);
    case T::TEXT:
      if (!mActivated) return false;
      onTextInput(event.text);
      return true;
    case T::WHEEL:
      if (!mActivated) return false;
      onWheel(event.wheelY);
      return true;
    default:
      return false;
  }
}

}  // namespace poker
