// Stands in for the plug-in that shows Android's alerts.
#pragma once

#include <optional>
#include <string>

#include "desktop/Device.h"

namespace Desktop {

/// An alert has a button for each text that is not null. Back answers as the last of them does.
class NativeAlert {
public:
    explicit NativeAlert(const Device& device);

private:
    using Object = const Platform::JavaObject&;
    using Text = const std::string&;
    using ButtonText = const std::optional<std::string>&;

    void ShowAlert(Object activity, Object listener, Text title, Text message, ButtonText positive, ButtonText negative,
                   ButtonText neutral) const;
    void ShowInput(Object activity, Object listener, Text title, Text message, Text hint, ButtonText positive,
                   ButtonText negative) const;

    void AddButton(Dialog& dialog, ButtonText text, Object listener, const char* callback) const;

    const Device& _device;
};

}  // namespace Desktop
