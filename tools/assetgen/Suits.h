#pragma once

#include <cairo.h>

#include "Canvas.h"

namespace assetgen {

// Suits in the order of the card notation "SHDC".
enum class Suit { Spades = 0, Hearts = 1, Diamonds = 2, Clubs = 3 };

[[nodiscard]] bool isRed(Suit s);
// The plain deck's red and black, or the four-colour deck's colours.
[[nodiscard]] Rgba suitColor(Suit s, bool fourColour = false);

// Fills a suit symbol of height h centred at (cx, cy) with the current source;
// upsideDown turns it as the pips of a card's lower half are turned.
void fillSuit(cairo_t* cr, Suit s, double cx, double cy, double h, bool upsideDown = false);

}  // namespace assetgen
