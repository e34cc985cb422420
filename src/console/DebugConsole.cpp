#include "console/DebugConsole.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "console/PT.h"
#include "display/DisplayEngine.h"
#include "display/DisplayObjectContainer.h"
#include "display/FontRegistry.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/TextField.h"
#include "platform/Clipboard.h"
#include "platform/core/NumberText.h"
#include "platform/core/UniformRandom.h"
#include "platform/core/Utf8.h"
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
    if (auto& console = DebugConsole::installed()) console->println(line);
  }
};

// The font has no tab glyph: tabs become blanks up to the next stop.
std::string expandTabs(const std::string& line) {
  std::string out;
  std::size_t column = 0;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t n = platform::utf8::lengthAt(line, i);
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

std::string numberText(double n) {
  return platform::numberText(n);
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
  if (mEngine) setMaxTextureSize(mEngine->window().maxTextureWidth(), mEngine->window().maxTextureHeight());
  layoutCommandLine();
  if (mEngine) mEngine->setOverlay(this);
}

DebugConsole::~DebugConsole() {
  if (mEngine && mEngine->overlay() == this) mEngine->setOverlay(nullptr);
}

std::shared_ptr<DebugConsole>& DebugConsole::installed() {
  static std::shared_ptr<DebugConsole> console;
  return console;
}

void DebugConsole::install(std::shared_ptr<DebugConsole> console) {
  const bool exists = console != nullptr;
  installed() = std::move(console);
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
  mRegistry.add(name, console, description);
}

void DebugConsole::unRegisterProcessor(const std::string& name, Processor& console) {
  mRegistry.remove(name, console);
}

std::string DebugConsole::description(const std::string& name) const {
  return mRegistry.description(name);
}

std::string DebugConsole::findAutoCompletion(const std::string& prefix) const {
  return mRegistry.complete(prefix);
}

void DebugConsole::triggerCommand(const std::string& command, const std::vector<std::string>& params) {
  runLine(command, params);
}

void DebugConsole::runLine(std::string command, const std::vector<std::string>& params) {
  if (!mRegistry.has(command)) command = findAutoCompletion(command);
  const std::string joined = CommandLine::join(params);
  if (!mRegistry.has(command)) {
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
  mRegistry.run(command, params);
}

void DebugConsole::processCommand(const std::string& command, const std::vector<std::string>& params) {
  if (command == "help") {
    PT table({"command", "description"});
    for (const auto& name : mRegistry.names())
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
    addOutputLine(shown.substr(start, end == std::string::npos ? std::string::npos : end - start), color);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  setOutputY(visibleHeight() - mOutputHeight);
}

void DebugConsole::addOutputLine(const std::string& text, std::uint32_t color) {
  OutputLine line;
  line.text = text;
  const std::string expanded = expandTabs(text);
  // An empty line is still a line high.
  line.field = monoField(OUTPUT_FONT_SIZE, color & 0xFFFFFF);
  line.field->setAutoSize(display::AutoSize::VERTICAL);
  line.field->setRenderScale(mUnitScale);
  line.field->setText(expanded.empty() ? " " : expanded);
  // A picture taller than the renderer takes would not be drawn: such a line
  // is shown as two halves, each cut again until it fits.
  if (mMaxTextureHeight > 0 && line.field->textBounds().height * mUnitScale > mMaxTextureHeight) {
    std::size_t half = expanded.size() / 2;
    while (half > 0 && (static_cast<unsigned char>(expanded[half]) & 0xC0) == 0x80)
      --half;
    if (half > 0) {
      addOutputLine(expanded.substr(0, half), color);
      addOutputLine(expanded.substr(half), color);
      return;
    }
  }
  placeLine(line);
  mOutput->addChild(line.field);
  mOutputLines.push_back(std::move(line));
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
  return CommandLine::parse(mEditor.line(), 1).command;
}

std::vector<std::string> DebugConsole::currentParams() const {
  return CommandLine::parse(mEditor.line(), 1).params;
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
  const CommandLine typed = CommandLine::parse(CommandLine::trimEnd(mEditor.line()), 1);
  if (typed.command.empty()) {
    println(">");
  } else {
    const std::string completed = mRegistry.has(typed.command) ? typed.command : findAutoCompletion(typed.command);
    runLine(typed.command, typed.params);
    mHistory.add(typed.params.empty() ? completed : completed + " " + typed.joinedParams());
  }
  mEditor.clear();
}

// A blank completes the command word and follows it; after a line that
// starts with a blank it is not typed.
void DebugConsole::completeCommandWord() {
  const std::string completion = findAutoCompletion(std::string(mEditor.commandWord()));
  if (mEditor.hasParams() && completion.empty()) return;
  mEditor.replaceCommandWord(completion);
  mEditor.type(" ");
}

void DebugConsole::onKeyDown(platform::Key key, bool ctrl, bool shift) {
  mSwallowText.clear();
  println("Keyboard event " + std::to_string(static_cast<int>(key)), KEYBOARD_CATEGORY, KEYBOARD_COLOR);
  if (key == KEY_ESCAPE) {
    if (mActivated) {
      deactivate();
    } else {
      activate();
    }
  } else if (mActivated) {
    switch (key) {
      case KEY_ENTER:
        enterLine();
        break;
      case KEY_BACKSPACE:
        mEditor.backspace();
        break;
      case KEY_SPACE:
        completeCommandWord();
        mSwallowText = " ";
        break;
      case KEY_DOWN:
        if (auto line = mHistory.newer()) mEditor.set(*line);
        break;
      case KEY_UP:
        if (auto line = mHistory.older()) mEditor.set(*line);
        break;
      case KEY_PAGE_UP:
        onWheel(5);
        break;
      case KEY_PAGE_DOWN:
        onWheel(-5);
        break;
      default:
        if (ctrl && key == KEY_L) {
          triggerCommand("clear");
        } else if (ctrl && key == KEY_V) {
          mEditor.paste(platform::Clipboard::text());
        } else if (shift && key == KEY_JP_UNDERSCORE) {
          mEditor.type("_");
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
  // Typing only ever lengthens the line, so its size tells whether it changed.
  const std::size_t before = mEditor.line().size();
  const std::string_view all = text;
  for (std::size_t i = 0; i < all.size();) {
    const std::size_t blank = std::min(all.find(' ', i), all.size());
    mEditor.type(all.substr(i, blank - i));
    if (blank < all.size()) completeCommandWord();
    i = blank + 1;
  }
  // A full line takes no more: nothing to lay out again.
  if (mEditor.line().size() != before) {
    updateHint();
    layoutCommandLine();
  }
}

void DebugConsole::paste(const std::string& text) {
  if (!mEditor.paste(text)) return;
  updateHint();
  layoutCommandLine();
}

void DebugConsole::updateHint() {
  const std::string command(mEditor.commandWord());
  const std::string completion = findAutoCompletion(command);
  const bool shown = !command.empty() && completion != command && !mEditor.hasParams();
  mAutoCompletionField->setText(shown ? completion.substr(command.size()) : std::string());
  mAutoCompletionField->setVisible(shown);
  mAutoCompletionBackground->setVisible(shown);
}

void DebugConsole::setMaxTextureSize(int width, int height) {
  mMaxTextureWidth = std::max(0, width);
  mMaxTextureHeight = std::max(0, height);
  layoutCommandLine();
}

void DebugConsole::showLineEnd(double room) {
  const std::string& line = mEditor.line();
  if (mNarrowAdvance <= 0) {
    mInputField->setText("0000000000");
    mNarrowAdvance = std::max(1.0, mInputField->textBounds().width / 10);
  }
  // One picture of a long line would be wider than the renderer takes and
  // not be drawn at all: only its end that fits the console is drawn.
  auto codePoints = static_cast<std::size_t>(std::ceil(room / mNarrowAdvance)) + 2;
  for (;;) {
    std::size_t start = line.size();
    for (std::size_t n = 0; start > 0 && n < codePoints; ++n) {
      do
        --start;
      while (start > 0 && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80);
    }
    mInputField->setText(line.substr(start));
    const double pixels = mInputField->textBounds().width * mUnitScale;
    if (mMaxTextureWidth == 0 || pixels <= mMaxTextureWidth || codePoints <= 1) return;
    codePoints = std::max<std::size_t>(1, static_cast<std::size_t>(codePoints * mMaxTextureWidth / pixels * 0.9));
  }
}

void DebugConsole::layoutCommandLine() {
  const double top = mGameHeight - INPUT_HEIGHT;
  ++mCommandLineLayouts;
  // A line longer than the console keeps its end in view.
  const double right = mWidth - MARKER_WIDTH - HINT_GAP;
  showLineEnd(right);
  mInputField->setHeight(INPUT_HEIGHT);
  const display::Rectangle typed = mInputField->textBounds();
  const bool cut = mInputField->text().size() < mEditor.line().size();
  const double left = right - (typed.x + typed.width);
  mInputField->setPosition(cut ? left : std::min(0.0, left), top);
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

const std::string& DebugConsole::drawnCommandLine() const {
  return mInputField->text();
}

double DebugConsole::drawnCommandLinePixels() const {
  return mInputField->textBounds().width * mUnitScale;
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

std::vector<double> DebugConsole::outputLinePixels() const {
  std::vector<double> heights;
  for (const auto& line : mOutputLines)
    heights.push_back(line.field->textBounds().height * mUnitScale);
  return heights;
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
  lines.push_back(mEditor.line());
  return lines;
}

display::DisplayObject* DebugConsole::overlayObject() {
  return mActivated ? mRoot.get() : nullptr;
}

bool DebugConsole::takeInput(const platform::InputEvent& event) {
  using T = platform::InputEvent::Type;
  switch (event.type) {
    case T::KEY_DOWN: {
      const platform::Key code = event.key;
      const bool wasActive = mActivated;
      // Shift+Insert pastes as Ctrl+V does.
      if (mActivated && event.shift && code == platform::Key::INSERT) {
        paste(platform::Clipboard::text());
        return true;
      }
      onKeyDown(code, event.ctrl, event.shift);
      return wasActive || (code == KEY_ESCAPE && mIsDebugMode);
    }
    case T::KEY_UP:
      return mActivated || (mIsDebugMode && event.key == KEY_ESCAPE);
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
