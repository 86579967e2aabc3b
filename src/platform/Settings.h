// The hosts, keys and passwords of outside services. The app ships with none, and never logs one.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

class ISettings {
public:
    virtual ~ISettings() = default;

    /// Empty when not set. From any thread.
    virtual std::string Text(std::string_view name) const = 0;
};

/// The installed settings' text, such as that of "mail.host"; the fallback where it is empty.
std::string Setting(std::string_view name, std::string_view fallback = {});

}  // namespace Platform
