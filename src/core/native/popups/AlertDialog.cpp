/*
 * Passes a dialog's description to the Java alert plug-in and turns the plug-in's answers into C++
 * events. Each listener's constructor ties Java method names to its events, so a listener is ready
 * before a Show method hands it over. The Show methods fill Java's parameters by position, so the
 * order of the arguments matters.
 */
#include "core/native/popups/AlertDialog.h"

#include "core/native/utils/NativeAndroid.h"
#include "platform/java/Java.h"

namespace TessoraCore::Popups::Android::Bridge {

using Platform::KeptInstance;
using Utilities::Android::NativeAndroid;

AlertResponseListener::AlertResponseListener() : JavaProxy(Utils::AlertResponseListenerInterfaceName) {
    RaiseOnCall("onPositiveResponse", OnPositiveResponse);
    RaiseOnCall("onNegativeResponse", OnNegativeResponse);
    RaiseOnCall("onNeutralResponse", OnNeutralResponse);
}

InputAlertResponseListener::InputAlertResponseListener() : JavaProxy(Utils::InputAlertResponseListenerInterfaceName) {
    // The braces build a temporary InputAlertPositiveResponseEventArgs around the text, which is
    // gone once Raise returns.
    OnCall("onPositiveResponse", [this](const std::string& key) { OnPositiveResponse.Raise({key}); });
    RaiseOnCall("onNegativeResponse", OnNegativeResponse);
}

void AlertDialog::ShowAlert(const std::shared_ptr<AlertResponseListener>& listener) const {
    KeptInstance(Utils::NativeAlertClassName)
        .Call("showAlert", NativeAndroid::CurrentActivity(), listener, _title, _message, _positiveText, _negativeText,
              _neutralText);
}

void AlertDialog::ShowInput(const std::shared_ptr<InputAlertResponseListener>& listener) const {
    KeptInstance(Utils::NativeAlertClassName)
        .Call("showInput", NativeAndroid::CurrentActivity(), listener, _title, _message, _hintText, _positiveText,
              _negativeText);
}

}  // namespace TessoraCore::Popups::Android::Bridge
