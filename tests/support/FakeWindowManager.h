#pragma once

// A window manager for tests on a virtual X server: it frames every window
// mapped there with the given borders, as a desktop's title bar and edges do,
// announcing them the standard way (_NET_FRAME_EXTENTS), and grants every
// move and resize asked. It runs on its own connection and thread.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <atomic>
#include <string>
#include <thread>

namespace testsupport {

class FakeWindowManager {
 public:
  struct Borders {
    long left, right, top, bottom;
  };

  FakeWindowManager(const std::string& display, Borders borders) : mBorders(borders) {
    mDisplay = XOpenDisplay(display.c_str());
    if (!mDisplay) return;
    const Window root = DefaultRootWindow(mDisplay);
    XSelectInput(mDisplay, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(mDisplay, False);
    mExtents = XInternAtom(mDisplay, "_NET_FRAME_EXTENTS", False);
    mThread = std::thread([this] { loop(); });
  }
  ~FakeWindowManager() {
    mStop = true;
    if (mThread.joinable()) mThread.join();
    if (mDisplay) XCloseDisplay(mDisplay);
  }
  FakeWindowManager(const FakeWindowManager&) = delete;
  FakeWindowManager& operator=(const FakeWindowManager&) = delete;
  [[nodiscard]] bool running() const { return mDisplay != nullptr; }

 private:
  void loop() {
    while (!mStop) {
      while (XPending(mDisplay) > 0) {
        XEvent e;
        XNextEvent(mDisplay, &e);
        if (e.type == MapRequest) {
          const long extents[4] = {mBorders.left, mBorders.right, mBorders.top, mBorders.bottom};
          XChangeProperty(mDisplay, e.xmaprequest.window, mExtents, XA_CARDINAL, 32, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(extents), 4);
          XMapWindow(mDisplay, e.xmaprequest.window);
        } else if (e.type == ConfigureRequest) {
          XWindowChanges c{};
          c.x = e.xconfigurerequest.x;
          c.y = e.xconfigurerequest.y;
          c.width = e.xconfigurerequest.width;
          c.height = e.xconfigurerequest.height;
          c.border_width = e.xconfigurerequest.border_width;
          c.sibling = e.xconfigurerequest.above;
          c.stack_mode = e.xconfigurerequest.detail;
          XConfigureWindow(mDisplay, e.xconfigurerequest.window, static_cast<unsigned>(e.xconfigurerequest.value_mask),
                           &c);
        }
        XFlush(mDisplay);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  Display* mDisplay = nullptr;
  Borders mBorders;
  Atom mExtents = 0;
  std::atomic<bool> mStop{false};
  std::thread mThread;
};

}  // namespace testsupport
