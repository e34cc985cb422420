// A table view raises events and knows no scene: the table scene's header
// does not compile in it.
#include "game/GameScene.h"
#include "game/view/PlayerView.h"
