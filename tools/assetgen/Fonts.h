#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

// The Migu faces used for text drawn into the art. One instance per thread:
// a FreeType face must not be shared between threads.
class Fonts {
 public:
  explicit Fonts(const std::string& fontDir);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  [[nodiscard]] cairo_font_face_t* bold() const { return mBold; }
  [[nodiscard]] cairo_font_face_t* regular() const { return mRegular; }

 private:
  cairo_font_face_t* load(const std::string& path);
  void* mLibrary = nullptr;
  cairo_font_face_t* mBold = nullptr;
  cairo_font_face_t* mRegular = nullptr;
};

enum class Align { Left, Center, Right };

// Text whose box (ink extents) is placed at x by `align` and whose baseline is at y.
void drawText(cairo_t* cr, cairo_font_face_t* face, double size, const std::string& text, double x, double y,
              Align align = Align::Center);
// Text scaled so that its ink box is centred at (cx, cy) with the given ink height.
void drawTextBox(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double cx, double cy, double inkHeight,
                 double maxWidth);

}  // namespace assetgen
