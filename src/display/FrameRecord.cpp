#include "display/FrameRecord.h"

#include <cstring>
#include <unordered_map>

namespace display {

namespace {

bool equal(const DrawCall::Key& a, const DrawCall::Key& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::uint64_t hashOf(const DrawCall::Key& key) {
  std::uint64_t h = 1469598103934665603ULL;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&key);
  for (std::size_t i = 0; i < sizeof key; ++i)
    h = (h ^ bytes[i]) * 1099511628211ULL;
  return h;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Joins overlapping rectangles until none overlap; true when any were joined.
bool joinOverlapping(std::vector<SDL_Rect>& rects) {
  bool joined = false;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    for (std::size_t j = i + 1; j < rects.size();) {
      if (SDL_HasIntersection(&rects[i], &rects[j])) {
        SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
        j = i + 1;
      } else {
        ++j;
      }
    }
  }
  return joined;
}

}  // namespace

DrawCall::Key FrameRecord::blankKey() {
  DrawCall::Key key;
  std::memset(static_cast<void*>(&key), 0, sizeof key);
  key.clip.w = key.clip.h = -1;
  key.exactUnderClip = true;
  key.mod = {255, 255, 255, 255};
  return key;
}

std::optional<std::vector<SDL_Rect>> FrameRecord::changes(const FrameRecord& before, const FrameRecord& after,
                                                          const SDL_Rect& target) {
  const auto& was = before.mDraws;
  const auto& now = after.mDraws;
  std::vector<std::uint64_t> wasHash(was.size()), nowHash(now.size());
  std::unordered_map<std::uint64_t, std::vector<int>> wasAt;
  for (std::size_t i = 0; i < was.size(); ++i) {
    wasHash[i] = hashOf(was[i].key);
    wasAt[wasHash[i]].push_back(static_cast<int>(i));
  }
  // How many of the draws still to match have each key.
  std::unordered_map<std::uint64_t, int> wanted;
  for (std::size_t j = 0; j < now.size(); ++j) {
    nowHash[j] = hashOf(now[j].key);
    ++wanted[nowHash[j]];
  }
  // Draws kept in both, in the same order: each is matched with the first
  // equal draw after the last match, unless that would pass over draws that
  // later ones could still match (a draw moved in the order is redrawn).
  std::vector<bool> wasKept(was.size()), nowKept(now.size());
  int last = -1;
  for (std::size_t j = 0; j < now.size(); ++j) {
    --wanted[nowHash[j]];
    const auto it = wasAt.find(nowHash[j]);
    if (it == wasAt.end()) continue;
    int match = -1;
    for (int i : it->second) {
      if (i > last && equal(was[static_cast<std::size_t>(i)].key, now[j].key)) {
        match = i;
        break;
      }
    }
    if (match < 0) continue;
    bool passesOver = false;
    for (int i = last + 1; i < match && !passesOver; ++i) {
      const auto w = wanted.find(wasHash[static_cast<std::size_t>(i)]);
      passesOver = w != wanted.end() && w->second > 0;
    }
    if (passesOver) continue;
    wasKept[static_cast<std::size_t>(match)] = nowKept[j] = true;
    last = match;
  }
  std::vector<SDL_Rect> rects;
  const auto add = [&](SDL_Rect r) {
    if (SDL_IntersectRect(&r, &target, &r)) rects.push_back(r);
  };
  for (std::size_t i = 0; i < was.size(); ++i) {
    if (!wasKept[i]) add(was[i].key.bounds);
  }
  for (std::size_t j = 0; j < now.size(); ++j) {
    if (!nowKept[j]) add(now[j].key.bounds);
  }
  // Whole rows: SDL blends a row in pieces of several pixels from where the
  // row's copy starts, and a piece's sums differ slightly from a lone
  // pixel's; cut only above and below, every pixel is blended as before. A
  // draw that cannot be drawn in part is drawn whole.
  for (bool widened = true; widened;) {
    for (auto& r : rects) {
      r.x = target.x;
      r.w = target.w;
    }
    widened = joinOverlapping(rects);
    for (auto& r : rects) {
      for (const auto& d : now) {
        SDL_Rect b = d.key.bounds;
        if (d.key.exactUnderClip || !SDL_IntersectRect(&b, &target, &b)) continue;
        if (SDL_HasIntersection(&r, &b) && !contains(r, b)) {
          SDL_UnionRect(&r, &b, &r);
          widened = true;
        }
      }
    }
  }
  long long area = 0;
  for (const auto& r : rects)
    area += static_cast<long long>(r.w) * r.h;
  if (area * 10 > static_cast<long long>(target.w) * target.h * 6) return std::nullopt;
  return rects;
}

}  // namespace display
