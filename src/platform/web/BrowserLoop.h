#pragma once

#include <functional>

namespace platform {

// The browser runs the frames: `pass` is called on each animation frame the
// page gets (none while the page is hidden), never blocking the page's thread.
// Going hidden and visible again reach the event pump as the app going to the
// background and coming back, as on a phone; the page's history going back (the
// browser's back, a phone's back gesture) as the device back key.
void runBrowserLoop(std::function<void()> pass);

}  // namespace platform
