// The scene framework stands on the display alone: an app widget does not compile in it.
#include "framework/SceneBase.h"
#include "widgets/Popup.h"
