// Stands in for the Java helper that tells the app about the device.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "desktop/Device.h"

namespace Desktop {

class NativeUtility {
public:
    static constexpr std::string_view Section = "NativeUtility";

    struct Behaviour {
        /// Android's own preferences, as other native code left them: each store's entries under its name.
        std::map<std::string, std::map<std::string, Json>> Preferences;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (Preferences), (), ())
    };

    NativeUtility(const Device& device, Behaviour behaviour);

private:
    /// Null when there is none.
    Json Preference(const std::string& store, const std::string& key);
    void RemovePreference(const std::string& store, const std::string& key);

    /// An entry of another type reads as a missing one.
    template <class T>
    T PreferenceAs(const std::string& store, const std::string& key);

    std::mutex _mutex;
    Behaviour _behaviour;
};

}  // namespace Desktop
