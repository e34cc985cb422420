// The kit draws through display only: SDL's headers do not compile in it.
#include <SDL.h>

#include "uikit/Button.h"
