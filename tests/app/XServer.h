// An X display of a test's own, with no window manager.
#pragma once

#include <string>

#include "support/ChildProcess.h"

/// DISPLAY names it for as long as it lives.
class XServer {
public:
    XServer();
    ~XServer();

    /// Sends what a window manager sends for a window's close button. The xdotool that we have cannot.
    static void AskToClose(const std::string& windowId);

private:
    ChildProcess _server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}};
};
