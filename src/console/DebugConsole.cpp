/*
 * Runs a text console drawn as an overlay: output lines above, a command line below. Keys reach
 * onKeyDown(), which edits mEditor or walks mHistory; commands go through runLine() to mRegistry,
 * where the console is itself the processor of its built-in commands. Printing ends in println(),
 * which splits the value, stacks the lines with placeLine() at the running mOutputHeight and
 * scrolls to the bottom with setOutputY(). mOutputText holds the raw text beside the drawn
 * mOutputLines, and clearOutput() resets them together. A change of size goes through layout(),
 * which stacks the lines again.
 */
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
constexpr double OUTPUT_MARGIN = 2;
constexpr std::size_t TAB_STOP = 8;
constexpr const char* BANNER_PREFIX = "> Console v ";

// The engines' "[e] " and "[eP] " lines go to the app's console while it exists.
class ConsoleSink final : public EngineConsole {
 public:
  // Holds the console weakly, so the installed sink does not keep it alive; lines that arrive
  // after its end are dropped.
  explicit ConsoleSink(std::weak_ptr<DebugConsole> console) : mConsole(std::move(console)) {}
  void print(const std::string& line) override {
    if (auto console = mConsole.lock()) console->println(line);
  }

 private:
  std::weak_ptr<DebugConsole> mConsole;
};

// The font has no tab glyph: tabs become blanks up to the next stop.
std::string expandTabs(const std::string& line) {
  std::string out;
  std::size_t column = 0;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t n = platform::utf8::lengthAt(line, i);
    if (line[i] == '\t') {
      // Columns count characters, not bytes: in "ab\tc" the tab sits at column 2, fills 8 - 2 = 6
      // blanks and puts c at column 8; a tab already on a stop fills 8.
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
  // The platform:: is needed: without it this function would call itself.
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

  // Off from the start, or each key press would add an output line.
  disablePrintCategory(KEYBOARD_CATEGORY);
  printBanner();
  registerProcessor("help", *this, "Console help info.");
  registerProcessor("clear", *this, "Clear console output.");
  registerProcessor("pcat", *this, "Print category [info/enable/disable] [category].");
  registerProcessor("color", *this, "Generate a random color.");
  registerProcessor("copy2clipboard", *this, "Copy console output to clipboard.");
  if (mEngine) setMaxTextureSize(mEngine->window().maxTextureWidth(), mEngine->window().maxTextureHeight());
  layoutCommandLine();
  // Registered last, when the object is complete; the engine is given a plain pointer, which the
  // destructor takes back.
  if (mEngine) mEngine->setOverlay(this);
}

DebugConsole::~DebugConsole() {
  // Another overlay may have taken this one's place since, and that one must stay.
  if (mEngine && mEngine->overlay() == this) mEngine->setOverlay(nullptr);
}

void DebugConsole::install(const std::shared_ptr<DebugConsole>& console) {
  EngineConsole::install(console ? std::make_shared<ConsoleSink>(console) : nullptr);
}

double DebugConsole::unitScale(double pixelWidth) {
  // Never below 1: a window narrower than REFERENCE_WIDTH keeps the text at full size and gets
  // fewer units across instead, while a wider one is REFERENCE_WIDTH units across.
  return std::max(1.0, pixelWidth / REFERENCE_WIDTH);
}

void DebugConsole::fitTo(double x, double y, double pixelWidth, double pixelHeight) {
  mUnitScale = unitScale(pixelWidth);
  mRoot->setPosition(x, y);
  mRoot->setScale(mUnitScale);
  // The fields get the new pixel scale before setSize(), so that layout() measures them with it.
  for (auto* field : {mInputField.get(), mAutoCompletionField.get()})
    field->setRenderScale(mUnitScale);
  for (auto& line : mOutputLines)
    line.field->setRenderScale(mUnitScale);
  setSize(pixelWidth / mUnitScale, pixelHeight / mUnitScale);
}

void DebugConsole::setSize(double width, double height) {
  // The lower bounds keep the output area from going below zero height: at mGameHeight =
  // INPUT_HEIGHT it is exactly 0.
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
  // An unknown word is taken as a prefix, so "cl" runs "clear" if no earlier registered name
  // starts with it; a registered name is not completed further.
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
    // This also wipes the echo that runLine() printed.
    clearOutput();
    printBanner();
  } else if (command == "pcat") {
    pcat(params);
  } else if (command == "color") {
    randomColor();
  } else if (command == "copy2clipboard") {
    // Copied before the confirmation is printed, so that line is not part of the copy.
    platform::Clipboard::setText(getOutput());
    println("Output copied to clipboard.");
  }
}

// Reads missing arguments as empty, so enable or disable without a category ends at the usage text
// like an unknown action.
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
  // A next() of 0.5 gives 8388607.5, which is printed as a number and cut to the colour 0x7FFFFF.
  double n = platform::UniformRandom::current().next() * RANGE;
  // Written as !(n >= 0) so that NaN falls to 0 as well; its conversion to an integer would be
  // undefined.
  if (!(n >= 0) || n >= RANGE) n = 0;
  println(numberText(n) + ": Lorem ipsum dolor sit amet, consectetur adipisicing elit, (...)", DEFAULT_CATEGORY,
          static_cast<std::uint32_t>(n));
}

void DebugConsole::println(const std::string& value, const std::string& category, std::uint32_t color) {
  // A disabled category leaves no trace, not even in mOutputText, so enabling it later does not
  // bring lines back.
  if (!isPrintCategoryEnabled(category)) return;
  // The output is dropped as a whole once full; the check comes before adding, so one long value
  // may pass the limit.
  if (mOutputHeight >= MAX_OUTPUT_HEIGHT) clearOutput();
  mOutputText += value;
  mOutputText += '\n';
  std::string shown = value;
  // Each \r becomes a break of its own: "a\r\nb" gives a, an empty line and b. mOutputText keeps
  // the \r as it came.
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
    // The cut must not fall inside a UTF-8 character, whose later bytes look like 10xxxxxx: in
    // "aéb", 4 bytes long, index 2 is such a byte, so the cut moves to 1. Reaching 0 means that no
    // place to cut was found, and the line stays whole.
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

// Stacks a line under those placed so far and adds its height to mOutputHeight, so callers go
// through the lines in order, from a zero height when placing them all anew. The width is set
// first because it decides the wrapping and so the measured height.
void DebugConsole::placeLine(OutputLine& line) {
  line.field->setWidth(mWidth - 2 * OUTPUT_MARGIN);
  line.field->setX(OUTPUT_MARGIN);
  const display::Rectangle text = line.field->textBounds();
  line.top = mOutputHeight;
  line.height = text.height > 0 ? text.height : OUTPUT_FONT_SIZE;
  // Takes off the text's own offset in its field: with top 30 and text.y 2 the field sits at 28
  // and the text starts at 30.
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

// Moves the stack and decides which lines are in view: a line counts if some part of it lies
// between 0 and the top of the input row. It has to run after lines are added or placed again, or
// their visibility would be stale.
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
  // Output that fits has nothing to scroll, and a lower bound above 0 must not reach the
  // std::clamp below.
  if (!mActivated || mOutputHeight <= visibleHeight()) return;
  const double lowest = visibleHeight() - mOutputHeight;
  // With output 500 high and 300 visible, y runs from -200 to 0; a delta of 5 at the bottom moves
  // it from -200 to -150.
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

void DebugConsole::onKeyDown(platform::Key key, bool ctrl, bool shift) {
  // Holds at most the character that this key press has already handled, so the one of the press
  // before is cleared first.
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
        mSwallowText.assign(1, ' ');
        break;
      case KEY_DOWN:
        // With nothing newer the command line stays as it is; stepping past the newest sets an
        // empty one.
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
          mSwallowText.assign(1, '_');
        }
        // Other characters arrive as text input.
        break;
    }
    updateHint();
  }
  layoutCommandLine();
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
    // Gives the text as printed, with its tabs, except for the halves of a split line, which were
    // expanded before the cut.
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
  // Null while inactive; otherwise a borrowed pointer that mRoot keeps alive as long as the
  // console exists.
  return mActivated ? mRoot.get() : nullptr;
}

}  // namespace poker
