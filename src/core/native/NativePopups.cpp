#include "core/native/NativePopups.h"

#include <memory>
#include <utility>

#include "base/Global.h"
#include "core/native/popups/AndroidNativePopups.h"

namespace TessoraCore::Popups {
namespace {

struct NativePopupsFactory {
    static std::unique_ptr<Common::INativePopups> CreateImplementation() {
        return std::make_unique<Android::NativePopups>();
    }
};

struct Facade {
    std::unique_ptr<Common::INativePopups> Implementation = NativePopupsFactory::CreateImplementation();
};

Common::INativePopups& Implementation() {
    return *Global<Facade>::Get().Implementation;
}

}  // namespace

void NativePopups::Notify(std::string_view message) {
    Notify("", message, "OK");
}

void NativePopups::Notify(std::string_view title, std::string_view message, std::string_view buttonText,
                          Handler<> onButtonClicked) {
    Implementation().Notify(title, message, buttonText, std::move(onButtonClicked));
}

void NativePopups::Question(std::string_view title, std::string_view message, std::string_view positiveButtonText,
                            Handler<> onPositiveButtonClicked, std::string_view negativeButtonText,
                            Handler<> onNegativeButtonClicked) {
    Implementation().Question(title, message, positiveButtonText, std::move(onPositiveButtonClicked),
                              negativeButtonText, std::move(onNegativeButtonClicked));
}

void NativePopups::Input(std::string_view title, std::string_view message, std::string_view hint,
                         std::string_view positiveButtonText, Handler<const std::string&> onPositiveButtonClicked,
                         std::string_view negativeButtonText, Handler<> onNegativeButtonClicked) {
    Implementation().Input(title, message, hint, positiveButtonText, std::move(onPositiveButtonClicked),
                           negativeButtonText, std::move(onNegativeButtonClicked));
}

}  // namespace TessoraCore::Popups
