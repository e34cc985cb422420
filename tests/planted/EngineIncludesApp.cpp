// The engine knows no scene: an app header does not compile in it.
#include "game/GameScene.h"
#include "playingcards/PokerGameEngine.h"
