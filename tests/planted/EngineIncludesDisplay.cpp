// The engine draws nothing: a display header does not compile in it.
#include "display/DisplayObject.h"
#include "playingcards/PokerGameEngine.h"
