#pragma once

#include <cairo.h>

#include "Suits.h"

namespace assetgen {

// The pictures of the jacks, queens and kings (rank 11, 12, 13) and of the
// joker, drawn double-ended into a frame of w x h card units whose top-left
// corner is the current origin; the suit marks take the four-colour deck's
// colours when asked.
void drawCourtPicture(cairo_t* cr, Suit suit, int rank, double w, double h, bool fourColour = false);
void drawJokerPicture(cairo_t* cr, double w, double h);

}  // namespace assetgen
