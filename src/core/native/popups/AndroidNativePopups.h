// The Android implementation behind `NativePopups`.
#pragma once

#include "core/native/popups/INativePopups.h"

namespace TessoraCore::Popups::Android {

// Fulfils the shared popup interface with Android's own dialogs. It holds no state, since what a
// dialog needs travels with its listener, so one object can serve several dialogs. Handlers run
// later, on the main thread, and not inside these calls. The short Notify is outside the interface
// and is reached only through this type.
class NativePopups final : public Common::INativePopups {
public:
    void Notify(std::string_view title, std::string_view message, std::string_view buttonText,
                Handler<> onButtonClicked) override;
    void Question(std::string_view title, std::string_view message, std::string_view positiveButtonText,
                  Handler<> onPositiveButtonClicked, std::string_view negativeButtonText,
                  Handler<> onNegativeButtonClicked) override;
    void Input(std::string_view title, std::string_view message, std::string_view hint,
               std::string_view positiveButtonText, Handler<const std::string&> onPositiveButtonClicked,
               std::string_view negativeButtonText, Handler<> onNegativeButtonClicked) override;

    /// Under the app's name, with a translated "OK".
    void Notify(std::string_view message, Handler<> onButtonClicked);
};

}  // namespace TessoraCore::Popups::Android
