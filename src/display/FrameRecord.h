#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace display {

// One draw of a frame on SDL's software renderer, as the painter sends it:
// a picture copied to a rectangle, or one quad of triangles.
struct DrawCall {
  enum Kind : std::uint8_t { COPY, QUAD };
  // Everything that decides the pixels the draw leaves, compared bytewise.
  struct Key {
    std::uint64_t page = 0;       // the picture's serial; 0 for a coloured quad
    SDL_Rect clip{0, 0, -1, -1};  // w < 0: no clip
    SDL_Rect bounds{};            // the pixels it may touch
    Kind kind = COPY;
    std::uint8_t flip = 0;
    std::uint8_t scaleMode = 0;
    // Drawn under a clip, its pixels there are those it draws without one.
    bool exactUnderClip = true;
    SDL_Color mod{255, 255, 255, 255};
    SDL_Rect from{};
    SDL_FRect to{};
    SDL_Vertex v[4]{};
  };
  Key key;
  SDL_Texture* texture = nullptr;  // this frame's; not part of the key
};

// The draws of one frame in order, and where the next frame's differ: the
// window of the software renderer keeps its pixels, so a frame need only
// draw again where something changed.
class FrameRecord {
 public:
  // A key with every byte (padding too) zero, to fill in.
  static DrawCall::Key blankKey();
  void clear() { mDraws.clear(); }
  void add(const DrawCall::Key& key, SDL_Texture* texture) { mDraws.push_back({key, texture}); }
  [[nodiscard]] const std::vector<DrawCall>& draws() const { return mDraws; }

  // The rectangles of `target` to draw again so that what `before` left
  // becomes what `after` draws: the places of the draws that are not in both
  // in the same order, widened until no draw that cannot be drawn in part
  // lies partly in one. nullopt when it is simpler to draw everything.
  static std::optional<std::vector<SDL_Rect>> changes(const FrameRecord& before, const FrameRecord& after,
                                                      const SDL_Rect& target);

 private:
  std::vector<DrawCall> mDraws;
};

}  // namespace display
