#include "Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {
const cairo_user_data_key_t kFaceKey{};

// Every instance's FreeType library, held to the end of the process (see
// ~Fonts) where it stays reachable: once cairo's cache lets a face go, the
// library would otherwise count as leaked.
void keepToTheEnd(FT_Library lib) {
  static std::mutex mutex;
  static std::vector<FT_Library>* const libraries = new std::vector<FT_Library>;
  std::lock_guard lock(mutex);
  libraries->push_back(lib);
}
}  // namespace

Fonts::Fonts(const std::string& fontDir) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("freetype: cannot initialise");
  mLibrary = lib;
  keepToTheEnd(lib);
  mBold = load(fontDir + "/migu-1p-bold.ttf");
  mRegular = load(fontDir + "/migu-1p-regular.ttf");
}

cairo_font_face_t* Fonts::load(const std::string& path) {
  FT_Face face = nullptr;
  if (FT_New_Face(static_cast<FT_Library>(mLibrary), path.c_str(), 0, &face) != 0)
    throw std::runtime_error("cannot load font " + path + " (package fonts-migmix)");
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
  // The FreeType face lives as long as the cairo face.
  cairo_font_face_set_user_data(cf, &kFaceKey, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
  return cf;
}

Fonts::~Fonts() {
  // Cairo's font caches may still hold the faces, so the FreeType library is
  // left to the end of the process rather than freed under them.
  cairo_font_face_destroy(mBold);
  cairo_font_face_destroy(mRegular);
}

void drawText(cairo_t* cr, cairo_font_face_t* face, double size, const std::string& text, double x, double y,
              Align align) {
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Taking off x_bearing aligns the ink. With bearing 2 and width 10, centring on 50 starts at 43,
  // and the ink covers 45 to 55.
  double left = x - ext.x_bearing;
  if (align == Align::Center) left = x - ext.x_bearing - ext.width / 2;
  if (align == Align::Right) left = x - ext.x_bearing - ext.width;
  cairo_move_to(cr, left, y);
  cairo_show_text(cr, text.c_str());
}

void drawTextBox(cairo_t* cr, cairo_font_face_t* face, const std::string& text, double cx, double cy, double inkHeight,
                 double maxWidth) {
  cairo_set_font_face(cr, face);
  // Size 100 is only for measuring; the scale below sets the final size.
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Text without ink would cause a division by zero.
  if (ext.height <= 0 || ext.width <= 0) return;
  const double sy = inkHeight / ext.height;
  // Text that is too wide is squeezed sideways and keeps its full height.
  const double sx = std::min(sy, maxWidth / ext.width);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, sx, sy);
  cairo_move_to(cr, -ext.x_bearing - ext.width / 2, -ext.y_bearing - ext.height / 2);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

}  // namespace assetgen
