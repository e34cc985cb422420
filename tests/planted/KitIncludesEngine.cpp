// The kit knows nothing of poker: an engine header does not compile in it.
#include "playingcards/Card.h"
#include "uikit/Button.h"
