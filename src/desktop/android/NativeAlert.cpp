/*
 * Turns the plug-in's two alert calls into desktop dialogs and sends the user's choice back to the
 * Java listener. The button handlers run after the call has returned, so they hold copies of the
 * listener and share ownership of the typed text.
 */
#include "desktop/android/NativeAlert.h"

#include <memory>
#include <utility>

#include "desktop/dialogs/DialogParts.h"

namespace Desktop {

NativeAlert::NativeAlert(const Device& device) : _device(device) {
    device.Java.Class("com.trelvok.tscore.nativepopups.NativeAlert")
        .Method("showAlert", this, &NativeAlert::ShowAlert)
        .Method("showInput", this, &NativeAlert::ShowInput);
}

void NativeAlert::ShowAlert(Object, Object listener, Text title, Text message, ButtonText positive, ButtonText negative,
                            ButtonText neutral) const {
    // The order of these calls decides what Back does, as each button added takes Back over. With
    // positive and negative texts but a null neutral one, Back answers onNegativeResponse.
    Dialog dialog{.Title = title, .Message = message};
    AddButton(dialog, positive, listener, "onPositiveResponse");
    AddButton(dialog, negative, listener, "onNegativeResponse");
    AddButton(dialog, neutral, listener, "onNeutralResponse");
    _device.Dialogs.Show(std::move(dialog));
}

void NativeAlert::ShowInput(Object, Object listener, Text title, Text message, Text hint, ButtonText positive,
                            ButtonText negative) const {
    // Shared by the text field, which writes it, and the positive button, which reads it when
    // pressed. It starts empty, so an untouched field answers with an empty text.
    const auto entered = std::make_shared<std::string>();
    Dialog dialog{.Title = title, .Message = message};
    dialog.AddContent = [hint, entered](SceneObject& column) {
        AddTextEntry(column, hint, [entered](Text text) { *entered = text; });
    };
    if (positive) {
        dialog.Buttons.push_back(
            {*positive, [this, listener, entered] { _device.Java.Answer(listener, "onPositiveResponse", *entered); }});
    }
    // Set apart from the button, so that Back still answers when the negative text is null.
    dialog.OnBack = [this, listener] { _device.Java.Answer(listener, "onNegativeResponse"); };
    AddButton(dialog, negative, listener, "onNegativeResponse");
    _device.Dialogs.Show(std::move(dialog));
}

void NativeAlert::AddButton(Dialog& dialog, ButtonText text, Object listener, const char* callback) const {
    if (!text) return;
    // The callback is kept as a bare pointer, so pass a string literal.
    dialog.OnBack = [this, listener, callback] { _device.Java.Answer(listener, callback); };
    dialog.Buttons.push_back({*text, dialog.OnBack});
}

}  // namespace Desktop
