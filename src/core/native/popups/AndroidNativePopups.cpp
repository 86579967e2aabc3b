/*
 * Shows popups as native Android dialogs and brings the user's answer back to the main thread.
 * Each dialog gets a fresh listener, whose subscribed lambdas own copies of the caller's
 * callbacks; only then is the dialog shown, so that no answer can come before its subscriber. The
 * lambdas run on the Java thread and do no more than call Post, which hands the callback to
 * ThreadManager.
 */
#include "core/native/popups/AndroidNativePopups.h"

#include <memory>
#include <utility>

#include "core/localization/LocalizationController.h"
#include "core/native/popups/AlertDialog.h"
#include "core/threading/ThreadManager.h"
#include "engine/app/Application.h"

namespace TessoraCore::Popups::Android {

using namespace Bridge;
using Trelvok::Localization::Core::LocalizationController;

namespace {

/// Answers arrive on a Java thread, where no code of the caller may run. Without a callback there is nothing to post,
/// which lets a notice be answered before the app's start has gone far enough to post anything.
void Post(const Handler<>& callback) {
    if (!callback) return;
    // The callback is captured by value, because the caller's handler may be gone by the time the
    // main thread runs it.
    Utilities::Threading::ThreadManager::Instance().RunOnMainThread([callback] { callback(); });
}

}  // namespace

void NativePopups::Notify(std::string_view title, std::string_view message, std::string_view buttonText,
                          Handler<> onButtonClicked) {
    const auto listener = std::make_shared<AlertResponseListener>();
    // Only the positive event has a subscriber: a notice has one button, and the negative text is
    // left unset to keep a second one out.
    listener->OnPositiveResponse.Add([onButtonClicked] { Post(onButtonClicked); });
    AlertDialog().SetTitle(title).SetMessage(message).SetPositiveText(buttonText).ShowAlert(listener);
}

void NativePopups::Question(std::string_view title, std::string_view message, std::string_view positiveButtonText,
                            Handler<> onPositiveButtonClicked, std::string_view negativeButtonText,
                            Handler<> onNegativeButtonClicked) {
    const auto listener = std::make_shared<AlertResponseListener>();
    listener->OnPositiveResponse.Add([onPositiveButtonClicked] { Post(onPositiveButtonClicked); });
    listener->OnNegativeResponse.Add([onNegativeButtonClicked] { Post(onNegativeButtonClicked); });
    AlertDialog()
        .SetTitle(title)
        .SetMessage(message)
        .SetPositiveText(positiveButtonText)
        .SetNegativeText(negativeButtonText)
        .ShowAlert(listener);
}

void NativePopups::Input(std::string_view title, std::string_view message, std::string_view hint,
                         std::string_view positiveButtonText, Handler<const std::string&> onPositiveButtonClicked,
                         std::string_view negativeButtonText, Handler<> onNegativeButtonClicked) {
    const auto listener = std::make_shared<InputAlertResponseListener>();
    listener->OnPositiveResponse.Add([onPositiveButtonClicked](const InputAlertPositiveResponseEventArgs& response) {
        // The response is copied into the lambda as well: the event passes a reference to a
        // temporary, which has ended by the time the main thread calls back.
        Post([onPositiveButtonClicked, response] { onPositiveButtonClicked(response.Key); });
    });
    listener->OnNegativeResponse.Add([onNegativeButtonClicked] { Post(onNegativeButtonClicked); });
    AlertDialog()
        .SetHintText(hint)
        .SetTitle(title)
        .SetMessage(message)
        .SetPositiveText(positiveButtonText)
        .SetNegativeText(negativeButtonText)
        .ShowInput(listener);
}

void NativePopups::Notify(std::string_view message, Handler<> onButtonClicked) {
    // Four arguments select the other overload, so this does not call itself. The handler is
    // moved, as it is not needed here again.
    Notify(Application::Facts().ProductName, message, LocalizationController::Get("ok"), std::move(onButtonClicked));
}

}  // namespace TessoraCore::Popups::Android
