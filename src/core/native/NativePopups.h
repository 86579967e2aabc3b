// The platform's own modal dialogs.
#pragma once

#include <string>
#include <string_view>

#include "base/Handler.h"

namespace TessoraCore::Popups {

/// A callback may be null. That of the pressed button runs later, on the main thread.
class NativePopups {
public:
    /// With no title, and an "OK" that is not translated.
    static void Notify(std::string_view message);
    static void Notify(std::string_view title, std::string_view message, std::string_view buttonText,
                       Handler<> onButtonClicked = nullptr);

    static void Question(std::string_view title, std::string_view message, std::string_view positiveButtonText,
                         Handler<> onPositiveButtonClicked, std::string_view negativeButtonText,
                         Handler<> onNegativeButtonClicked = nullptr);

    static void Input(std::string_view title, std::string_view message, std::string_view hint,
                      std::string_view positiveButtonText, Handler<const std::string&> onPositiveButtonClicked,
                      std::string_view negativeButtonText, Handler<> onNegativeButtonClicked = nullptr);
};

}  // namespace TessoraCore::Popups
