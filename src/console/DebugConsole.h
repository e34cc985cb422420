#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "console/CommandHistory.h"
#include "console/CommandRegistry.h"
#include "console/LineEditor.h"
#include "display/Overlay.h"
#include "platform/Key.h"

namespace display {
class DisplayEngine;
class DisplayObjectContainer;
class Quad;
class TextField;
}  // namespace display

namespace poker {

// A developer's text console drawn over the whole app, outside the display
// tree: a command line (LineEditor) with completion and history, coloured
// output lines in print categories that can be muted, and commands handed to
// the processors registered for them (CommandRegistry). Lines whose command is not registered go to
// notCommandCallback (the table passes them to its engine). It sizes itself
// in console units (see fitTo) and draws in the fixed-width font.
class DebugConsole : public display::Overlay, public DebugConsoleProcessor {
 public:
  using Processor = DebugConsoleProcessor;

  using ActivationCallback = std::function<void(bool active)>;
  using NotCommandCallback = std::function<void(const std::string& command, const std::string& params)>;

  static constexpr const char* VERSION = "1.0";
  static constexpr std::uint32_t DEFAULT_COLOR = 0xFFFF00;
  static constexpr std::uint32_t KEYBOARD_COLOR = 0x789EE3;
  static constexpr std::uint32_t ERROR_COLOR = 0xFFFFFF;
  static constexpr const char* DEFAULT_CATEGORY = "default";
  static constexpr const char* KEYBOARD_CATEGORY = "keyboard";
  static constexpr const char* ERROR_CATEGORY = "error";
  // The output is emptied once its text is this tall.
  static constexpr double MAX_OUTPUT_HEIGHT = 10000;
  static constexpr double INPUT_HEIGHT = 20;
  static constexpr double INPUT_FONT_SIZE = 11;
  // The caret marker's width and its gap to the completion hint.
  static constexpr double MARKER_WIDTH = 7;
  static constexpr double HINT_GAP = 3;
  static constexpr double OUTPUT_FONT_SIZE = 15;
  // The app-area width at which a console unit is one pixel; wider areas
  // scale the console up so that its text stays readable.
  static constexpr double REFERENCE_WIDTH = 640;

  // The keys the console's rules are written in.
  static constexpr platform::Key KEY_BACKSPACE = platform::Key::BACKSPACE;
  static constexpr platform::Key KEY_ENTER = platform::Key::ENTER;
  static constexpr platform::Key KEY_ESCAPE = platform::Key::ESCAPE;
  static constexpr platform::Key KEY_SPACE = platform::Key::SPACE;
  static constexpr platform::Key KEY_PAGE_UP = platform::Key::PAGE_UP;
  static constexpr platform::Key KEY_PAGE_DOWN = platform::Key::PAGE_DOWN;
  static constexpr platform::Key KEY_UP = platform::Key::UP;
  static constexpr platform::Key KEY_DOWN = platform::Key::DOWN;
  static constexpr platform::Key KEY_L = platform::Key::L;
  static constexpr platform::Key KEY_V = platform::Key::V;
  static constexpr platform::Key KEY_JP_UNDERSCORE = platform::Key::JP_UNDERSCORE;

  // engine: the display surface it draws on and hears keys from (none in
  // tests that drive it directly). Without debug mode it never shows.
  DebugConsole(display::DisplayEngine* engine, double width, double height, bool isDebugMode = false,
               ActivationCallback activationCallback = nullptr);
  ~DebugConsole() override;
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;

  void setSize(double width, double height);
  [[nodiscard]] double width() const { return mWidth; }
  [[nodiscard]] double height() const { return mGameHeight; }
  // Places the console over `pixels` of the surface (the app area).
  void fitTo(double x, double y, double pixelWidth, double pixelHeight);
  // Surface pixels per console unit for an app area `pixelWidth` wide.
  [[nodiscard]] static double unitScale(double pixelWidth);

  // A processor must be unregistered before it is destroyed.
  void registerProcessor(const std::string& name, Processor& console, const std::string& description = "");
  void unRegisterProcessor(const std::string& name, Processor& console);
  [[nodiscard]] const std::vector<std::string>& commandList() const { return mRegistry.names(); }
  [[nodiscard]] std::string description(const std::string& name) const;

  // The built-in commands.
  void processCommand(const std::string& command, const std::vector<std::string>& params) override;
  // Runs a command as if it had been typed.
  void triggerCommand(const std::string& command, const std::vector<std::string>& params = {});

  void println(const std::string& value, const std::string& category = DEFAULT_CATEGORY,
               std::uint32_t color = DEFAULT_COLOR);
  void error(const std::string& message);

  [[nodiscard]] bool isPrintCategoryEnabled(const std::string& category) const;
  void enablePrintCategory(const std::string& category);
  void disablePrintCategory(const std::string& category);

  // The output text, carriage returns turned into line feeds.
  [[nodiscard]] std::string getOutput() const;
  // The command and parameters of the line being typed.
  [[nodiscard]] std::string currentCommand() const;
  [[nodiscard]] std::vector<std::string> currentParams() const;
  [[nodiscard]] std::string findAutoCompletion(const std::string& prefix) const;

  void activate();
  void deactivate();
  [[nodiscard]] bool isActivated() const { return mActivated; }
  [[nodiscard]] bool isDebugMode() const { return mIsDebugMode; }

  NotCommandCallback notCommandCallback;

  // Input as the surface delivers it.
  void onKeyDown(platform::Key key, bool ctrl = false, bool shift = false);
  // Typed characters; a blank runs the Space rule.
  void onTextInput(const std::string& text);
  void onWheel(double delta);
  void paste(const std::string& text);

  // The command line as shown ("> " and what is typed), the hint and the
  // output's placement, for tests and dumps.
  [[nodiscard]] const std::string& commandLine() const { return mEditor.line(); }
  [[nodiscard]] const LineEditor& lineEditor() const { return mEditor; }
  // How often the command line was laid out (it is only when it changed).
  [[nodiscard]] std::size_t commandLineLayouts() const { return mCommandLineLayouts; }
  // The part of the command line drawn (its end) and that picture's width in
  // surface pixels.
  [[nodiscard]] const std::string& drawnCommandLine() const;
  [[nodiscard]] double drawnCommandLinePixels() const;
  // The largest picture the renderer takes, in pixels (0: no limit); read
  // from the engine's renderer.
  void setMaxTextureSize(int width, int height);
  // Each output line's picture height in surface pixels, top to bottom.
  [[nodiscard]] std::vector<double> outputLinePixels() const;
  [[nodiscard]] std::string hintText() const;
  [[nodiscard]] bool hintVisible() const;
  [[nodiscard]] double outputY() const;
  [[nodiscard]] double outputTextHeight() const;
  // The output lines that lie in the visible area, top to bottom.
  [[nodiscard]] std::vector<std::string> visibleLines() const;

  // Has the engines print their replies on `console` while it exists (it is
  // not kept alive for them); nullptr: on none.
  static void install(const std::shared_ptr<DebugConsole>& console);

  // display::Overlay: keys, text and the wheel while active, and Escape
  // always; the visible output lines and the command line.
  [[nodiscard]] display::DisplayObject* overlayObject() override;
  bool takeInput(const platform::InputEvent& event) override;
  [[nodiscard]] std::vector<std::string> overlayLines() const override;

 private:
  struct OutputLine {
    std::string text;
    std::shared_ptr<display::TextField> field;
    double top = 0;
    double height = 0;
  };

  void runLine(std::string command, const std::vector<std::string>& params);
  void enterLine();
  void completeCommandWord();
  void updateHint();
  void layoutCommandLine();
  // Sets the command line's field to the line's end, `room` units of it or
  // less when the renderer's texture limit is narrower.
  void showLineEnd(double room);
  void layout();
  void setOutputY(double y);
  // Wraps the line at the console's width and puts it below the others.
  void placeLine(OutputLine& line);
  void addOutputLine(const std::string& text, std::uint32_t color);
  void clearOutput();
  void printBanner();
  void pcat(const std::vector<std::string>& params);
  void randomColor();
  [[nodiscard]] double visibleHeight() const { return mGameHeight - 25; }

  display::DisplayEngine* mEngine;
  double mWidth;
  double mGameHeight;
  bool mIsDebugMode;
  bool mActivated = false;
  ActivationCallback mActivationCallback;
  CommandRegistry mRegistry;
  CommandHistory mHistory;
  std::set<std::string> mPrintCategoriesDisabledList;
  LineEditor mEditor;
  std::size_t mCommandLineLayouts = 0;
  // A key that acted on its own (Space, the underscore key) is followed by
  // the text event of the same key, which must not be typed again.
  std::string mSwallowText;
  double mUnitScale = 1;
  int mMaxTextureWidth = 0;
  int mMaxTextureHeight = 0;
  double mNarrowAdvance = 0;

  std::shared_ptr<display::DisplayObjectContainer> mRoot;
  std::shared_ptr<display::Quad> mBackground;
  std::shared_ptr<display::Quad> mInputBackground;
  std::shared_ptr<display::DisplayObjectContainer> mOutputClip;
  std::shared_ptr<display::DisplayObjectContainer> mOutput;
  std::shared_ptr<display::TextField> mInputField;
  std::shared_ptr<display::TextField> mAutoCompletionField;
  std::shared_ptr<display::Quad> mAutoCompletionBackground;
  std::shared_ptr<display::Quad> mCharMarker;
  std::string mOutputText;
  std::vector<OutputLine> mOutputLines;
  double mOutputHeight = 0;
};

}  // namespace poker
