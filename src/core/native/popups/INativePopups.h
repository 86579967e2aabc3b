// What `NativePopups` needs of each platform.
#pragma once

#include <string>
#include <string_view>

#include "base/Handler.h"

namespace TessoraCore::Popups::Common {

// Sets out three kinds of popup that a platform must offer: a notice, a two-way question and a
// text prompt. None returns a result; the answer comes through a handler, so code that depends on
// it belongs there and not after the call.
class INativePopups {
public:
    // Lets an implementation be deleted through a pointer to this interface.
    virtual ~INativePopups() = default;

    virtual void Notify(std::string_view title, std::string_view message, std::string_view buttonText,
                        Handler<> onButtonClicked) = 0;
    virtual void Question(std::string_view title, std::string_view message, std::string_view positiveButtonText,
                          Handler<> onPositiveButtonClicked, std::string_view negativeButtonText,
                          Handler<> onNegativeButtonClicked) = 0;
    virtual void Input(std::string_view title, std::string_view message, std::string_view hint,
                       std::string_view positiveButtonText, Handler<const std::string&> onPositiveButtonClicked,
                       std::string_view negativeButtonText, Handler<> onNegativeButtonClicked) = 0;
};

}  // namespace TessoraCore::Popups::Common
