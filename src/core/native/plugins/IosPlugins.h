// The bridges to the system log and the rating prompt of iOS. This build has no iOS code to call, so they do nothing.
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

}  // namespace Tessora::Modules::NativePlugins::iOS
