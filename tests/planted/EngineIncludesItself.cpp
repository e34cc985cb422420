// The control: the same build of an allowed include succeeds, so the planted
// files fail for their forbidden include alone.
#include "Config.h"
#include "Translate.h"
#include "platform/core/Records.h"
#include "playingcards/PokerGameEngine.h"
