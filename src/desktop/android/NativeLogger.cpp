/*
 * Gives the Java logger two overloads for each level, one with a tag and one without, and both end
 * in the same journal entry. The handlers keep a reference to the device, which must outlive them.
 */
#include "desktop/android/NativeLogger.h"

#include <string>

#include "engine/app/Application.h"

namespace Desktop {

NativeLogger::NativeLogger(const Device& device) {
    Platform::JavaMembers& logger = device.Java.Class("com.trelvok.android.nativeplugins.NativeLogger");
    for (const char* level : {"v", "d", "i", "w", "e", "wtf"}) {
        const auto write = [&device, level](const std::string& tag, const std::string& message) {
            device.Journal.Record("system_log", level, {{"tag", tag}, {"message", message}});
        };
        logger.Method(level, write);
        // The product name serves as the tag, and is read at each call rather than when the method
        // is defined.
        logger.Method(level, [write](const std::string& message) { write(Application::Facts().ProductName, message); });
    }
}

}  // namespace Desktop
