// The bridge to the Java plug-in that shows alerts, and the listeners that it answers.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "platform/java/JavaProxy.h"

namespace TessoraCore::Popups::Android::Bridge {

namespace Utils {
// Describes a dialog, shows it through Java and carries the answer back as events. A caller
// subscribes to a listener's events first, then fills an AlertDialog through its chained setters
// and ends with ShowAlert or ShowInput, each of which takes its own kind of listener. The answers
// come on a Java thread, so a subscriber has to change threads itself.
inline constexpr std::string_view NativeAlertClassName = "com.trelvok.tscore.nativepopups.NativeAlert";
inline constexpr std::string_view AlertResponseListenerInterfaceName =
    "com.trelvok.tscore.nativepopups.IAlertResponseListener";
inline constexpr std::string_view InputAlertResponseListenerInterfaceName =
    "com.trelvok.tscore.nativepopups.IInputAlertResponseListener";
}  // namespace Utils

class AlertResponseListener final : public Platform::JavaProxy {
public:
    AlertResponseListener();

    Event<> OnPositiveResponse;
    Event<> OnNegativeResponse;
    Event<> OnNeutralResponse;
};

struct InputAlertPositiveResponseEventArgs {
    /// What the user entered.
    std::string Key;
};

class InputAlertResponseListener final : public Platform::JavaProxy {
public:
    InputAlertResponseListener();

    Event<const InputAlertPositiveResponseEventArgs&> OnPositiveResponse;
    Event<> OnNegativeResponse;
};

/// The description of one dialog. A button whose text is not set is left out.
class AlertDialog {
public:
    // Returns the same object, so the setters can be chained in any order; setting a field twice
    // keeps the last text.
    AlertDialog& SetTitle(std::string_view title) { return Set(_title, title); }
    AlertDialog& SetMessage(std::string_view message) { return Set(_message, message); }
    AlertDialog& SetPositiveText(std::string_view positiveText) { return Set(_positiveText, positiveText); }
    AlertDialog& SetNegativeText(std::string_view negativeText) { return Set(_negativeText, negativeText); }
    AlertDialog& SetHintText(std::string_view hintText) { return Set(_hintText, hintText); }

    // Const, so one description can be shown more than once, with a listener for each time.
    void ShowAlert(const std::shared_ptr<AlertResponseListener>& listener) const;
    void ShowInput(const std::shared_ptr<InputAlertResponseListener>& listener) const;

private:
    using Text = std::optional<std::string>;

    // Copies the text, so the view need not outlive the call. An empty text still counts as set:
    // the optional then holds "", not nullopt.
    AlertDialog& Set(Text& field, std::string_view text) {
        field = text;
        return *this;
    }

    Text _title;
    Text _message;
    Text _positiveText;
    Text _negativeText;
    Text _neutralText;
    Text _hintText;
};

}  // namespace TessoraCore::Popups::Android::Bridge
