// The scene framework lies below the game: a game header does not compile in it.
#include "framework/SceneBase.h"
#include "game/MenuScene.h"
