// Display lies below the kit: a kit header does not compile in it.
#include "display/Sprite.h"
#include "uikit/Button.h"
