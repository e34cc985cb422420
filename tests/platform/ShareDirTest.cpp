#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ShareDir.h"

// Every part of the app (fonts, skin, sounds, pictures, the gallery) finds the
// data through this one function; an empty $POKER_SHARE_DIR counts as unset.
TEST(ShareDir, ChosenThenTheEnvironmentThenBesideTheProgram) {
  const char* given = std::getenv("POKER_SHARE_DIR");
  const std::string saved = given ? given : "";
  namespace fs = std::filesystem;

  setenv("POKER_SHARE_DIR", "/some/where", 1);
  EXPECT_EQ(platform::shareDir(), "/some/where");
  platform::setShareDir("/chosen");
  EXPECT_EQ(platform::shareDir(), "/chosen");
  platform::setShareDir("");

  for (bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty" : "unset");
    if (empty) {
      setenv("POKER_SHARE_DIR", "", 1);
    } else {
      unsetenv("POKER_SHARE_DIR");
    }
    // The test programs sit in the build tree, whose share/poker holds the fonts.
    const fs::path dir = platform::shareDir();
    EXPECT_TRUE(fs::is_directory(dir / "fonts")) << dir;
    EXPECT_EQ(dir.filename(), "poker");
  }
  if (given) setenv("POKER_SHARE_DIR", saved.c_str(), 1);
}
