// Shows, hides and colours Android's status bar through the activity's window.
#pragma once

#include <optional>

namespace Tessora::TessoraPlugins::StatusBarManager {

class StatusBarAndroid {
public:
    /// One request. The bar starts hidden, with white text, and a request that changes nothing makes no call.
    class Applier {
    public:
        Applier& SetStatusBarVisibility(bool visible);
        Applier& SetStatusBarTextColorBlack(bool black);

        /// The window changes later, on Android's UI thread.
        void Apply() const;

    private:
        std::optional<bool> _isStatusBarVisible;
        std::optional<bool> _isStatusBarTextColorBlack;
    };

    // The last value requested, until it is replaced by the one read back. Only below API level 30.
    static int LastSetUiVisibilityValue();
    static int LastWindowSetFlags();
};

}  // namespace Tessora::TessoraPlugins::StatusBarManager
