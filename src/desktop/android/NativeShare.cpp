#include "desktop/android/NativeShare.h"

#include <fmt/format.h>

#include "base/text/Strings.h"
#include "engine/app/Application.h"
#include "engine/window/Clipboard.h"

namespace Desktop {

NativeShare::NativeShare(const Device& device) {
    using Context = const Platform::JavaObject&;
    const auto share = [&device](Context, const std::string& text) { ShowShareSheet(device, "Share", text); };
    const auto shareApp = [share](Context context, const std::string& message) {
        share(context, Trim(fmt::format("{} https://store.example.com/{}", message, Application::Facts().Identifier)));
    };
    device.Java.Class("com.trelvok.android.nativeplugins.NativeShare")
        .Method("startCustomIntent", share)
        .Method("startPlayStoreIntent", shareApp);
}

void ShowShareSheet(const Device& device, const std::string& title, const std::string& text) {
    device.Journal.Record("share", "open_sheet", {{"title", title}, {"text", text}});
    device.Dialogs.Show({
        .Title = title,
        .Message = text,
        .Footnote = "Nothing is sent from here. Copy the text and paste it wherever you like.",
        .Buttons = {{"Copy", [text] { Clipboard::SetText(text); }}, {"Cancel"}},
    });
}

}  // namespace Desktop
