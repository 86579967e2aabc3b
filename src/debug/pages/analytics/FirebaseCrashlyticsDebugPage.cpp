#include "debug/pages/analytics/FirebaseCrashlyticsDebugPage.h"

#include <array>
#include <exception>
#include <stdexcept>

#include "base/text/Format.h"
#include "core/native/NativePopups.h"
#include "engine/app/Application.h"
#include "engine/app/ForcedCrash.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/bus/messages/SharedMessages.h"

namespace Tessora::Modules::Firebase::Crashlytics {
namespace {

using TessoraCore::Popups::NativePopups;

class TestException final : public std::runtime_error {
public:
    TestException() : runtime_error("Test Exception for version " + Application::Facts().Version) {}
};

}  // namespace

void FirebaseCrashlyticsDebugPage::BuildPage() {
    AddButton("Set custom key", [this] { AskForKeyName(); });
    AddButton("Set custom user id", [this] { AskForUserId(); });
    AddText("Add Logs", "");
    AddButton("Log TS Version", [this] { LogVersion(); });
    AddErrors();
    AddNativeCrashes();
}

void FirebaseCrashlyticsDebugPage::AddErrors() {
    AddText("Handled Internally", "");
    AddButton("Divide by Zero Error", [] {});

    AddText("Throw Exceptions", "");
    AddButton("Custom Exception", [this] {
        _mediator.Send(TessoraCore::Mediator::LogException(std::make_exception_ptr(TestException())));
    });
    AddButton("Array Out Of Bounds", [] { ++std::array<int, 4>().at(10); });
    AddButton("Throw New Exception", [] { throw std::runtime_error("Test Crash"); });
}

void FirebaseCrashlyticsDebugPage::AddNativeCrashes() {
    AddLongText("Native Crashes", "This will also crash your Editor. Be warned!");
    for (const CrashKind kind : EnumValues<CrashKind>) {
        AddButton(Format("Crash with {0}", kind), [kind] { ForcedCrash::Raise(kind); });
    }
}

void FirebaseCrashlyticsDebugPage::AskForKeyName() {
    NativePopups::Input(PageTitle(), "Enter a custom key name", "custom_key", "Next",
                        {this, &FirebaseCrashlyticsDebugPage::AskForKeyValue}, "Cancel");
}

void FirebaseCrashlyticsDebugPage::AskForKeyValue(const std::string& name) {
    const auto set = [this, name](const std::string& value) {
        _mediator.Send(TessoraCore::Firebase::Crashlytics::CustomKey(name, value));
    };
    NativePopups::Input(PageTitle(), "Enter a custom key value", "custom_value", "Set", {this, set}, "Cancel");
}

void FirebaseCrashlyticsDebugPage::AskForUserId() {
    const auto set = [this](const std::string& id) { _mediator.Send(TessoraCore::Analytics::UserId(id)); };
    NativePopups::Input(PageTitle(), "Enter the user id to set", "user_id", "Set", {this, set}, "Cancel");
}

void FirebaseCrashlyticsDebugPage::LogVersion() {
    _mediator.Send(TessoraCore::Mediator::LogCrashlytics(
        Format("Test Log {0} for version {1}", _logNumber++, Application::Facts().Version)));
}

}  // namespace Tessora::Modules::Firebase::Crashlytics
