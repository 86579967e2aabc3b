// The bridge to the Java plug-in that writes to Android's system log.
#pragma once

#include <string_view>

#include "platform/java/Java.h"

namespace Tessora::Modules::NativePlugins::Android {

class NativeLogger {
public:
    static constexpr std::string_view NativeLoggerClassName = "com.trelvok.android.nativeplugins.NativeLogger";

    static void Verbose(std::string_view message) { Plugin().Call("v", message); }
    static void Debug(std::string_view message) { Plugin().Call("d", message); }
    static void Info(std::string_view message) { Plugin().Call("i", message); }
    static void Warning(std::string_view message) { Plugin().Call("w", message); }
    static void Error(std::string_view message) { Plugin().Call("e", message); }
    static void Wtf(std::string_view message) { Plugin().Call("wtf", message); }

    static void Verbose(std::string_view tag, std::string_view message) { Plugin().Call("v", tag, message); }
    static void Debug(std::string_view tag, std::string_view message) { Plugin().Call("d", tag, message); }
    static void Info(std::string_view tag, std::string_view message) { Plugin().Call("i", tag, message); }
    static void Warning(std::string_view tag, std::string_view message) { Plugin().Call("w", tag, message); }
    static void Error(std::string_view tag, std::string_view message) { Plugin().Call("e", tag, message); }
    static void Wtf(std::string_view tag, std::string_view message) { Plugin().Call("wtf", tag, message); }

private:
    static Platform::JavaObject Plugin() { return Platform::KeptInstance(NativeLoggerClassName); }
};

}  // namespace Tessora::Modules::NativePlugins::Android
