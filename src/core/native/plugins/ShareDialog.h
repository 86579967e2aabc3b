// The bridge to the Java plug-in that opens the system's share sheet.
#pragma once

#include <string_view>

namespace Tessora::Modules::NativePlugins::Android {

class ShareDialog {
public:
    /// Shares the app's link in the store, after the message.
    static void ShareApp(std::string_view prependedMessage);
    static void ShareMessage(std::string_view message);
};

}  // namespace Tessora::Modules::NativePlugins::Android
