/*
 * Sends both of the plug-in's share calls to the desktop share sheet. Sharing the app only adds
 * its store link to the message and then takes the same path as sharing a text.
 */
#include "desktop/android/NativeShare.h"

#include <string>

#include <fmt/format.h>

#include "base/text/Strings.h"
#include "desktop/sharing/ShareSheet.h"
#include "engine/app/Application.h"

namespace Desktop {

NativeShare::NativeShare(const Device& device) {
    using Context = const Platform::JavaObject&;
    const auto share = [&device](Context, const std::string& text) { ShowShareSheet(device, {.Text = text}); };
    const auto shareApp = [share](Context context, const std::string& message) {
        // Trimming removes the space before the link when the message is empty.
        share(context, Trim(fmt::format("{} https://store.example.com/{}", message, Application::Facts().Identifier)));
    };
    device.Java.Class("com.trelvok.android.nativeplugins.NativeShare")
        .Method("startCustomIntent", share)
        .Method("startPlayStoreIntent", shareApp);
}

}  // namespace Desktop
