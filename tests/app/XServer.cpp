/*
 * Runs an X display for a test and can ask one of its windows to close.
 */
#include "app/XServer.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <X11/Xlib.h>

#include "base/text/Strings.h"

// Xvfb writes its display number and a line end once it is ready, so "99\n" becomes ":99". If it
// exits first, its error output is thrown.
XServer::XServer() {
    while (!_server.Output().ends_with('\n')) {
        if (!_server.IsRunning()) throw std::runtime_error("Xvfb did not start: " + _server.Errors());
        std::this_thread::yield();
    }
    setenv("DISPLAY", (":" + Trim(_server.Output())).c_str(), 1);
}

XServer::~XServer() {
    unsetenv("DISPLAY");
}

void XServer::AskToClose(const std::string& windowId) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("The test's display is gone.");
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(windowId);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With an empty event mask the message goes to the client that created the window; closing the
    // display then flushes it.
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}
