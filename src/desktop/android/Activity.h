// Stands in for the app's activity, with its window, and for the facts that Android gives about itself.
#pragma once

#include <atomic>

#include "desktop/Device.h"

namespace Desktop {

class Activity {
public:
    /// What the app has asked of its window. A desktop has no system bars to apply it to.
    struct WindowState {
        std::atomic<int> Flags = 0;
        std::atomic<int> SystemUiVisibility = 0;
        std::atomic<bool> DecorFitsSystemWindows = true;
        std::atomic<int> StatusBarColor = static_cast<int>(0xFF000000);
        /// The insets types of the bars that show. A game starts with none.
        std::atomic<int> ShownInsets = 0;
    };

    explicit Activity(const Device& device);

    const WindowState& Window() const { return _window; }

private:
    void DefineWindow(Platform::JavaMembers& window, int apiLevel);
    void DefineDecorView(Platform::JavaMembers& view);
    void DefineInsetsController(Platform::JavaMembers& controller);

    WindowState _window;
};

}  // namespace Desktop
