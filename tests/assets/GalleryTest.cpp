// poker-gallery draws the art through the display tree into a picture of the
// requested size, and refuses bad arguments.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ShareDir.h"

namespace {

std::filesystem::path galleryProgram() {
  if (const char* bin = std::getenv("POKER_BIN_DIR")) return std::filesystem::path(bin) / "poker-gallery";
  return shareDir() / ".." / ".." / "bin" / "poker-gallery";
}

int run(const std::string& args) {
  std::string cmd = "'";
  cmd.append(galleryProgram().string()).append("' ").append(args).append(" 2>/dev/null");
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GalleryTest, WritesAPictureOfTheRequestedSizeOnTheFelt) {
  if (!std::filesystem::exists(galleryProgram())) GTEST_SKIP() << "poker-gallery is not built";
  // Named after the process: test runs of other build trees share /tmp.
  const auto out = std::filesystem::temp_directory_path() / ("poker-gallery-test-" + std::to_string(getpid()) + ".png");
  for (const auto& [size, w, h] : {std::tuple{"640x1136", 640, 1136}, {"1242x2208", 1242, 2208}}) {
    SCOPED_TRACE(size);
    std::filesystem::remove(out);
    std::string args = out.string();
    args.append(" --size ").append(size).append(" --lang en");
    ASSERT_EQ(run(args), 0);
    SDL_Surface* raw = IMG_Load(out.string().c_str());
    ASSERT_TRUE(raw) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->w, w);
    EXPECT_EQ(s->h, h);
    // Near the bottom-right corner only the felt shows: a green, opaque pixel.
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + (h - 8) * s->pitch + (w - 8) * 4;
    EXPECT_GT(p[1], p[0] + 20);
    EXPECT_GT(p[1], p[2] + 20);
    EXPECT_EQ(p[3], 255);
    SDL_FreeSurface(s);
  }
  std::filesystem::remove(out);
}

TEST(GalleryTest, BadArgumentsPrintUsage) {
  if (!std::filesystem::exists(galleryProgram())) GTEST_SKIP() << "poker-gallery is not built";
  EXPECT_EQ(run(""), 2);
  EXPECT_EQ(run("out.png --size 12"), 2);
  EXPECT_EQ(run("out.png --bogus"), 2);
}

}  // namespace
