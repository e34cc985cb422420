#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

// How a window draws: OpenGL (ES 2 first), SDL's own software renderer, or
// automatically: OpenGL unless the only OpenGL here is a software rasterizer
// (no GPU device, or a driver that names itself llvmpipe, softpipe or
// swrast), which costs far more memory, threads and CPU than the software
// renderer for the same frames.
enum class RendererChoice { AUTO, SOFTWARE, GL };

// "auto", "software", "gl"; nothing for any other text.
[[nodiscard]] std::optional<RendererChoice> parseRendererChoice(std::string_view text);

// True when the OpenGL renderer string names a software rasterizer.
[[nodiscard]] bool isSoftwareRasterizer(std::string_view glRenderer);

struct WindowOptions {
  int width = 640;
  int height = 1136;
  std::string title = "poker";
  // No window: SDL's software renderer draws onto an off-screen surface.
  bool headless = false;
  RendererChoice renderer = RendererChoice::AUTO;
  bool resizable = true;
  // The size is scaled down, keeping its shape, to fit the usable area of the
  // display the window opens on (window frame included).
  bool fitToDisplay = false;
};

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};
// The largest size of the shape of `wanted` that fits into `usable`, never
// larger than `wanted`.
[[nodiscard]] WindowSize fitWindowSize(WindowSize wanted, WindowSize usable);

// The display surface: a window with SDL's accelerated renderer, or in
// headless runs an off-screen surface with the software renderer.
class Window {
 public:
  // nullptr with `error` set when SDL cannot make it.
  static std::unique_ptr<Window> create(const WindowOptions& options, std::string* error = nullptr);
  // Starts SDL's video subsystem as windows here want it (create() does so
  // when it has not been started).
  static bool startVideo(std::string* error = nullptr);
  // The started video driver's name ("" before video starts).
  [[nodiscard]] static std::string videoDriver();
  // The folder the toolkit keeps an application's preferences in ("" when none).
  [[nodiscard]] static std::string preferencesDir(const char* organisation, const char* application);
  // The toolkit's message for what failed last.
  [[nodiscard]] static std::string lastError();
  // Ends video and every other subsystem the toolkit started.
  static void stopAll();
  // The picture of the PNG file `path` as the window's icon; nothing when it
  // cannot be read.
  void setIcon(const std::string& path);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  [[nodiscard]] SDL_Renderer* renderer() const { return mRenderer; }
  [[nodiscard]] SDL_Window* sdlWindow() const { return mWindow; }
  // Headless only: the surface drawn onto.
  [[nodiscard]] SDL_Surface* surface() const { return mSurface; }
  [[nodiscard]] bool headless() const { return mHeadless; }
  [[nodiscard]] int pixelWidth() const { return mWidth; }
  [[nodiscard]] int pixelHeight() const { return mHeight; }
  // Pixels per window point on each axis (1 headless).
  [[nodiscard]] double pointScaleX() const;
  [[nodiscard]] double pointScaleY() const;
  // The renderer's name: "software", "opengl", "opengles2"...
  [[nodiscard]] std::string rendererName() const;
  // The widest and tallest texture the renderer takes, in pixels (0: no limit
  // it reports, as SDL's software renderer does).
  [[nodiscard]] int maxTextureWidth() const;
  [[nodiscard]] int maxTextureHeight() const;
  // What OpenGL named itself when a GL renderer was tried ("" when none was).
  [[nodiscard]] const std::string& glRenderer() const { return mGlRenderer; }

  // Headless: a new surface and renderer of that size (callers must drop
  // textures made for the old renderer first). Windowed: resizes the window.
  bool resize(int width, int height, std::string* error = nullptr);
  // Notes a size the window manager gave the window.
  void noteSize(int width, int height);
  void present();

 private:
  Window() = default;
  bool makeHeadless(int width, int height, std::string* error);
  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  SDL_Surface* mSurface = nullptr;
  bool mHeadless = false;
  std::string mGlRenderer;
  int mWidth = 0;
  int mHeight = 0;
};

}  // namespace platform
