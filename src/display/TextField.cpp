/*
 * Lays out and rasterizes text labels lazily. Setters mark the layout and the picture stale
 * through styleChanged(); the measuring getters then call update(false), and drawing calls
 * update(true). update() settles the font size, breaks the lines, places the text and its ink, and
 * for drawing blends the lines onto one page that becomes the texture. It measures in pixels and
 * divides by the scale to store design units.
 */
#include "display/TextField.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "display/ContentScale.h"
#include "display/FontRegistry.h"
#include "display/Painter.h"
#include "display/PixelOps.h"
#include "platform/core/Utf8.h"

namespace display {

namespace {
constexpr double GUTTER = 2;  // design units around the text in an auto-sized field

std::uint64_t& rasters() {
  static std::uint64_t n = 0;
  return n;
}

// Gives 0 for an empty string and also when SDL_ttf cannot measure it.
int textWidth(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

using platform::utf8::codePointAt;
using platform::utf8::sequenceLength;

bool isBlank(char32_t c) {
  return c == U' ' || c == U'\u3000';
}

// Pixels from the line's start to where its glyphs begin and end, or nothing
// for a line of blanks.
std::optional<std::pair<int, int>> inkSpan(TTF_Font* f, const std::string& line) {
  std::size_t first = std::string::npos, last = std::string::npos;
  // Steps by whole UTF-8 sequences, so first and last hold the starting byte of a character.
  for (std::size_t i = 0; i < line.size(); i += sequenceLength(static_cast<unsigned char>(line[i]))) {
    if (isBlank(codePointAt(line, i))) continue;
    if (first == std::string::npos) first = i;
    last = i;
  }
  if (first == std::string::npos) return std::nullopt;
  // The clamp keeps a sequence cut off at the end of the string inside it.
  const std::size_t lastEnd = std::min(line.size(), last + sequenceLength(static_cast<unsigned char>(line[last])));
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  // Leading blanks plus the first glyph's left bearing: blanks 10 wide and minx 1 give 11.
  int left = textWidth(f, line.substr(0, first));
  if (TTF_GlyphMetrics32(f, codePointAt(line, first), &minx, &maxx, &miny, &maxy, &advance) == 0) left += minx;
  // The width up to the last glyph, less the empty part of its advance: width 50, advance 12 and
  // maxx 10 give 48.
  int right = textWidth(f, line.substr(0, lastEnd));
  if (TTF_GlyphMetrics32(f, codePointAt(line, last), &minx, &maxx, &miny, &maxy, &advance) == 0)
    right -= advance - maxx;
  return std::make_pair(left, std::max(left, right));
}

// Breaks at "\n", and where a line would pass maxWidth: after the last space
// when there is one, else between characters (Japanese has no spaces).
std::vector<std::string> layoutLines(TTF_Font* f, const std::string& text, int maxWidth) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The test is <= so that a trailing "\n" yields a last empty line: "a\n" becomes "a" and "".
  // Empty text gives one empty line.
  while (start <= text.size()) {
    std::size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // A maxWidth of 0 or less means no wrapping.
    if (maxWidth <= 0 || textWidth(f, para) <= maxWidth) {
      lines.push_back(para);
    } else {
      std::string line;
      std::size_t lastSpace = std::string::npos;
      for (std::size_t i = 0; i < para.size();) {
        const std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(para[i])), para.size() - i);
        std::string candidate = line + para.substr(i, n);
        // A character wider than maxWidth still gets a line of its own, because an empty line is
        // not broken.
        if (!line.empty() && textWidth(f, candidate) > maxWidth) {
          // With room for four equal characters, "ab cd" overflows at "d": "ab" is pushed, "c" is
          // carried over and the line goes on as "cd". When the overflowing character is itself a
          // space, the whole line is pushed and the space is dropped.
          if (lastSpace != std::string::npos && para[i] != ' ') {
            lines.push_back(line.substr(0, lastSpace));
            line = line.substr(lastSpace + 1);
          } else {
            lines.push_back(line);
            line.clear();
          }
          // The index belonged to the line just pushed.
          lastSpace = std::string::npos;
          if (para[i] == ' ') {
            i += 1;
            continue;
          }
          candidate = line + para.substr(i, n);
        }
        // Taken before the character is appended, so it is the index the space will have in the
        // line.
        if (para[i] == ' ') lastSpace = line.size();
        line = std::move(candidate);
        i += n;
      }
      lines.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// Unpacks 0xRRGGBB as an opaque colour: 0xFF8000 gives 255, 128, 0.
SDL_Color toColor(std::uint32_t rgb) {
  return SDL_Color{static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
                   static_cast<Uint8>(rgb & 0xFF), 255};
}
}  // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color)
    : mText(std::move(text)),
      mFontName(std::move(fontName)),
      mFontSize(fontSize),
      mColor(color),
      mBoxWidth(width),
      mBoxHeight(height) {}

std::uint64_t TextField::rasterCount() {
  return rasters();
}

void TextField::styleChanged() {
  mLayoutValid = false;
  mTextureValid = false;
  markContentChanged();
}

void TextField::setText(std::string text) {
  if (assignChanged(mText, std::move(text))) styleChanged();
}
void TextField::setFontName(std::string name) {
  if (assignChanged(mFontName, std::move(name))) styleChanged();
}
void TextField::setFontSize(double size) {
  if (assignChanged(mFontSize, size)) styleChanged();
}
void TextField::setColor(std::uint32_t rgb) {
  if (assignChanged(mColor, rgb)) styleChanged();
}
void TextField::setBold(bool v) {
  if (assignChanged(mBold, v)) styleChanged();
}
void TextField::setHAlign(HAlign a) {
  if (assignChanged(mHAlign, a)) styleChanged();
}
void TextField::setVAlign(VAlign a) {
  if (assignChanged(mVAlign, a)) styleChanged();
}
void TextField::setAutoSize(AutoSize a) {
  if (assignChanged(mAutoSize, a)) styleChanged();
}
void TextField::setAutoScale(bool v) {
  if (assignChanged(mAutoScale, v)) styleChanged();
}
void TextField::setLeading(double v) {
  if (assignChanged(mLeading, v)) styleChanged();
}
void TextField::setWidth(double w) {
  if (assignChanged(mBoxWidth, w)) styleChanged();
}
void TextField::setHeight(double h) {
  if (assignChanged(mBoxHeight, h)) styleChanged();
}

void TextField::setOutline(double width, std::uint32_t rgb) {
  if (width == mOutlineWidth && rgb == mOutlineColor) return;
  mOutlineWidth = std::max(0.0, width);
  mOutlineColor = rgb;
  styleChanged();
}

// Zero or less is stored as 0, which makes update() follow the content scale.
void TextField::setRenderScale(double scale) {
  if (assignChanged(mRenderScale, scale > 0 ? scale : 0)) styleChanged();
}

// The layout stays valid, so bounds can still be read without measuring again.
void TextField::releaseTexture() {
  mTexture.reset();
  mTextureValid = false;
}

void TextField::setSize(double w, double h) {
  setWidth(w);
  setHeight(h);
}

Rectangle TextField::textBounds() {
  update(false);
  return mTextBounds;
}

Rectangle TextField::glyphBounds() {
  update(false);
  return mGlyphBounds;
}

double TextField::effectiveFontSize() {
  update(false);
  return mUsedFontSize;
}

Rectangle TextField::localBounds() const {
  update(false);
  return {0, 0, mWidth, mHeight};
}

// Refreshes what is stale and returns early when nothing is. It is const because localBounds()
// needs it, so its results live in mutable members.
void TextField::update(bool draw) const {
  const double cs = mRenderScale > 0 ? mRenderScale : contentScaleFactor();
  // A changed content scale is noticed only here, by comparing it with the one last used.
  if (mLayoutScale != cs) {
    mLayoutValid = false;
    mTextureValid = false;
  }
  // A filter set or removed since the picture was made changes what it holds.
  if (mTextureValid && mPictureWhole != (filter() != nullptr)) mTextureValid = false;
  if (mLayoutValid && (!draw || mTextureValid)) return;
  mLayoutScale = cs;

  const bool fixedWidth = mAutoSize == AutoSize::NONE || mAutoSize == AutoSize::VERTICAL;
  const bool fixedHeight = mAutoSize == AutoSize::NONE || mAutoSize == AutoSize::HORIZONTAL;
  double size = mFontSize;
  TTF_Font* font = nullptr;
  std::vector<std::string> lines;
  int outlinePx = 0, lineSkip = 0, textW = 0, textH = 0;
  for (;;) {
    // Size 12 at scale 2 asks for a 24 pixel font; the size is held to at least 1.
    const int px = std::max(1, static_cast<int>(std::lround(size * cs)));
    font = mText.empty() ? nullptr : FontRegistry::instance().font(mFontName, mBold, px);
    // Without text or font the text measures 0 by 0, but the box below still gets its size.
    if (!font) break;
    outlinePx = static_cast<int>(std::lround(mOutlineWidth * cs));
    const int maxW = fixedWidth ? static_cast<int>(std::floor(mBoxWidth * cs)) - 2 * outlinePx : 0;
    // Auto-scaled text breaks only at "\n" and shrinks instead of wrapping. Otherwise a fixed
    // width is passed as at least 1, since 0 would turn wrapping off.
    lines = layoutLines(font, mText, mAutoScale ? 0 : std::max(maxW, fixedWidth ? 1 : 0));
    lineSkip = TTF_FontLineSkip(font) + static_cast<int>(std::lround(mLeading * cs));
    textW = 0;
    for (const auto& l : lines)
      textW = std::max(textW, textWidth(font, l));
    textW += 2 * outlinePx;
    // The leading lies between lines only, so one is taken off: 3 lines with a skip of 30, of
    // which 4 is leading, are 86 high.
    textH = static_cast<int>(lines.size()) * lineSkip - static_cast<int>(std::lround(mLeading * cs)) + 2 * outlinePx;
    const bool tooBig = (fixedWidth && textW > mBoxWidth * cs) || (fixedHeight && textH > mBoxHeight * cs);
    if (!mAutoScale || !tooBig || size <= 1) break;
    // Takes off 5 percent or at least half a unit: 40 becomes 38, 8 becomes 7.5. At 1 the loop
    // ends even if the text is still too big.
    size = std::max(1.0, size - std::max(0.5, size * 0.05));
  }
  mUsedFontSize = size;
  const double tw = font ? textW / cs : 0, th = font ? textH / cs : 0;
  mWidth = fixedWidth ? mBoxWidth : tw + 2 * GUTTER;
  mHeight = fixedHeight ? mBoxHeight : th + 2 * GUTTER;
  // The gutter is added only where the text sets the size. Centring needs no case for it: the
  // width is then tw + 4, which puts the text at 2.
  const double tx = mHAlign == HAlign::LEFT    ? (fixedWidth ? 0 : GUTTER)
                    : mHAlign == HAlign::RIGHT ? mWidth - tw - (fixedWidth ? 0 : GUTTER)
                                               : (mWidth - tw) / 2;
  const double ty = mVAlign == VAlign::TOP      ? (fixedHeight ? 0 : GUTTER)
                    : mVAlign == VAlign::BOTTOM ? mHeight - th - (fixedHeight ? 0 : GUTTER)
                                                : (mHeight - th) / 2;
  mTextBounds = {tx, ty, tw, th};
  // Lines are placed in the text's width as they are drawn below.
  mGlyphBounds = {tx, ty, 0, th};
  {
    int inkLeft = 0, inkRight = 0;
    bool any = false;
    for (const auto& l : lines) {
      const auto span = font ? inkSpan(font, l) : std::nullopt;
      if (!span) continue;
      const int lw = textWidth(font, l) + 2 * outlinePx;
      // In a text 100 wide, a line of 60 starts at 20 when centred and at 40 when right-aligned.
      const int x = mHAlign == HAlign::CENTER ? (textW - lw) / 2 : mHAlign == HAlign::RIGHT ? textW - lw : 0;
      // The outline reaches outlinePx beyond the glyphs on both sides.
      const int a = x + span->first, b = x + span->second + 2 * outlinePx;
      inkLeft = any ? std::min(inkLeft, a) : a;
      inkRight = any ? std::max(inkRight, b) : b;
      any = true;
    }
    if (any) mGlyphBounds = {tx + inkLeft / cs, ty, (inkRight - inkLeft) / cs, th};
  }
  mLayoutValid = true;
  if (!draw) return;

  // Set before the returns below, so a label with nothing to draw, or whose page could not be
  // created, is not laid out again on every draw.
  mTextureValid = true;
  mTexture.reset();
  mPictureWhole = filter() != nullptr;
  if (!font || mWidth <= 0 || mHeight <= 0) return;
  // Rounded up so that a fraction of a pixel at the box's far edges is kept.
  const int pw = std::max(1, static_cast<int>(std::ceil(mWidth * cs)));
  const int ph = std::max(1, static_cast<int>(std::ceil(mHeight * cs)));
  // The lines' pictures and where they go on the box, in pixels.
  struct Piece {
    SurfacePtr surface;
    SDL_Rect at;
  };
  std::vector<Piece> pieces;
  const int originX = static_cast<int>(std::lround(tx * cs)), originY = static_cast<int>(std::lround(ty * cs));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const int lw = textWidth(font, lines[i]) + 2 * outlinePx;
    int x = originX;
    if (mHAlign == HAlign::CENTER) x = originX + (textW - lw) / 2;
    if (mHAlign == HAlign::RIGHT) x = originX + textW - lw;
    const int y = originY + static_cast<int>(i) * lineSkip;
    if (outlinePx > 0) {
      // The outline is a setting of the font itself, which also measures the lines and draws the
      // fill, so it is put back to 0 right after use.
      TTF_SetFontOutline(font, outlinePx);
      if (SDL_Surface* o = TTF_RenderUTF8_Blended(font, lines[i].c_str(), toColor(mOutlineColor)))
        pieces.push_back({SurfacePtr(o), SDL_Rect{x, y, o->w, o->h}});
      TTF_SetFontOutline(font, 0);
    }
    // Added after the outline to lie on top of it, and moved in by outlinePx because the outlined
    // picture is larger by that much on each side.
    if (SDL_Surface* g = TTF_RenderUTF8_Blended(font, lines[i].c_str(), toColor(mColor)))
      pieces.push_back({SurfacePtr(g), SDL_Rect{x + outlinePx, y + outlinePx, g->w, g->h}});
  }
  // The picture holds only the box's pixels the glyphs cover, so the quad
  // drawn is no larger than the text; with a filter it is the whole box, as
  // the glow is made from it.
  SDL_Rect area{0, 0, pw, ph};
  if (!mPictureWhole) {
    SDL_Rect used{0, 0, 0, 0};
    for (const auto& piece : pieces) {
      SDL_Rect in;
      // The union with an empty rectangle is the other one.
      if (SDL_IntersectRect(&piece.at, &area, &in)) SDL_UnionRect(&used, &in, &used);
    }
    // No glyph picture reaches into the box, so there is no texture.
    if (used.w <= 0 || used.h <= 0) return;
    area = used;
  }
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!page) return;
  SDL_FillRect(page, nullptr, 0);
  ++rasters();
  for (auto& piece : pieces) {
    // From box to page coordinates: a piece at x 12 in an area starting at 10 goes to 2.
    SDL_Rect at{piece.at.x - area.x, piece.at.y - area.y, piece.at.w, piece.at.h};
    SDL_BlitSurface(piece.surface.get(), nullptr, page, &at);
  }
  // Blending onto a clear page leaves colours multiplied by alpha: white at alpha 128 is stored as
  // about 128 and has to become 255 again.
  unpremultiply(page);
  // Where the trimmed picture lies in the box, in design units, for render() to draw it there.
  mPictureX = area.x / cs;
  mPictureY = area.y / cs;
  // The page is handed over here; fromSurfaceShared() frees it on each of its paths.
  mTexture = Texture::fromSurfaceShared(page, cs);
}

void TextField::render(Painter& painter, const RenderState& state) {
  update(true);
  if (mTexture)
    painter.drawTexture(*mTexture, {mPictureX, mPictureY, mTexture->width(), mTexture->height()}, state, 0xFFFFFF);
}

}  // namespace display
