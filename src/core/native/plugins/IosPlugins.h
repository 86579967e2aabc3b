// The bridges to the system log, the rating prompt and the ads of iOS. This build has no iOS code for them to call.
#pragma once

#include <string_view>

namespace Tessora::Modules::NativePlugins::iOS {

class NativeLogger {
public:
    static void Initialize() {}
    static void Default(std::string_view /*message*/) {}
    static void Info(std::string_view /*message*/) {}
    static void Debug(std::string_view /*message*/) {}
    static void Error(std::string_view /*message*/) {}
    static void Fault(std::string_view /*message*/) {}
};

class NativeRating {
public:
    static void ShowRatingPopup() {}
};

/// The standard banner's height.
inline float natGetFooterDefaultHeightInDp() {
    return 50;
}

}  // namespace Tessora::Modules::NativePlugins::iOS
