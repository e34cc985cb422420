#include "platform/Cursor.h"

#include <SDL.h>

namespace platform {

namespace {
bool& handShown() {
  static bool hand = false;
  return hand;
}
}  // namespace

void Cursor::setHand(bool hand) {
  if (hand == handShown()) return;
  handShown() = hand;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  // System cursors live for the whole run; one of each is made.
  static SDL_Cursor* handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  static SDL_Cursor* arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  SDL_Cursor* c = hand ? handCursor : arrowCursor;
  if (c) SDL_SetCursor(c);
}

bool Cursor::isHand() {
  return handShown();
}

}  // namespace platform
