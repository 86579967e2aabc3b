/*
 * Starts customer support on demand and then opens its form or files a rating message. Each public
 * call goes through `RunWhenStarted`, which awaits `StartSupport`, runs the action, and on an
 * exception logs it and runs the failure handler. The support object lives in global state, shared
 * with the static functions, so it is built once and then reused. Calls made for a player show the
 * loading screen meanwhile; calls made by the app itself do not.
 */
#include "engagement/support/ZenDeskManager.h"

#include <chrono>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Global.h"
#include "base/text/Format.h"
#include "core/localization/LocalizationController.h"
#include "core/native/Native.h"
#include "core/utilities/app/BuildNumber.h"
#include "engagement/support/ZendeskMainVariant.h"
#include "engagement/support/screens/ZendeskUIVariant.h"
#include "engine/app/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/contracts/support/CustomerSupportConfiguration.h"
#include "framework/modules/Services.h"

namespace Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts {

using TessoraCore::CoreConfigurations::CoreConfiguration;
using TessoraCore::CustomerSupport::CustomerSupportConfiguration;
using TessoraCore::Mediator::MediatorExtensions;
using TessoraCore::Utilities::Native;
using Trelvok::Localization::Core::LocalizationController;
using Zendesk::UI::InitialisationStatus;

namespace {

/// Lets the loading screen be seen before the work of building the support object.
constexpr std::chrono::milliseconds CreationDelay{500};

// Global because the static functions need it without a manager at hand. The configuration
// pointers are null until a `ZenDeskManager` has been constructed, and the handles until the
// support object has been created.
struct State {
    const CustomerSupportConfiguration* _config = nullptr;
    const CoreConfiguration* _appConfig = nullptr;
    Handle<Zendesk::UI::ZendeskUIVariant> _zendeskMainObject;
    Handle<Zendesk::UI::ZendeskMainVariant> _zendeskMainVariant;
};

State& Shared() {
    return Global<State>::Get();
}

SceneObject& Instantiate(std::string_view templatePath) {
    return SceneObject::Instantiate(std::string(templatePath), Scenes::FindTemplate(templatePath));
}

}  // namespace

ZenDeskManager::ZenDeskManager(TessoraCore::Mediator::IMediator& mediator,
                               TessoraCore::Configuration::IConfigurationManager& configurations)
    : _mediator(mediator), _coreConfig(configurations.Get<CoreConfiguration>()) {
    Shared()._config = &configurations.Get<CustomerSupportConfiguration>();
    // `_coreConfig` is a reference, so this stores the address of the configuration itself and not
    // of a member of this manager.
    Shared()._appConfig = &_coreConfig;
}

void ZenDeskManager::OpenContactUs() {
    _tasks.Start(RunWhenStarted(OpenContactForm, TellSupportIsUnreachable, Caller::Player));
}

void ZenDeskManager::SendAppRatingMessage(const std::string& message, Handler<bool> onFiled) {
    FileRatingMessage(message, std::move(onFiled), Caller::Player);
}

// Differs from `SendAppRatingMessage` only in the caller, which keeps the loading screen out of
// sight.
void ZenDeskManager::SendWaitingAppRatingMessage(const std::string& message, Handler<bool> onFiled) {
    FileRatingMessage(message, std::move(onFiled), Caller::App);
}

SceneObject& ZenDeskManager::LoadingScreen() {
    if (!_loadingScreen) {
        _loadingScreen = Instantiate(_coreConfig.LoadingScreenTemplate);
        // Keeps the screen alive if the scene changes while support is still starting.
        _loadingScreen->KeepAcrossScenes();
    }
    return *_loadingScreen;
}

void ZenDeskManager::CreateZenDeskObject() {
    const SceneObject& object = Instantiate(TemplatePath);
    Shared()._zendeskMainObject = object.Get<Zendesk::UI::ZendeskUIVariant>();
    Shared()._zendeskMainVariant = object.Get<Zendesk::UI::ZendeskMainVariant>();
    // Comes after both handles are stored. If it throws, the object is already known, and the next
    // try calls `Init` on it again and does not build a second one.
    Shared()._zendeskMainVariant->Init();
}

// Product `Game`, company `Studio` and version 1.2 on iOS give "Game Studio iOS v1.2". Needs a
// manager to have been constructed, for the company name.
std::string ZenDeskManager::GetZendeskSubject() {
    const AppFacts& app = Application::Facts();
    return fmt::format("{} {} {} v{}", app.ProductName, Shared()._appConfig->CompanyName, GetBuildTargetString(),
                       app.Version);
}

// Takes the name from the configuration, not from the application's facts, and adds the build
// number. App `Game`, company `Studio`, version 1.2 and build 34 on iOS give "Rating Feedback Game
// Studio iOS 1.2 34".
std::string ZenDeskManager::GetZendeskSubjectForAppRating() {
    const CoreConfiguration& config = *Shared()._appConfig;
    return fmt::format("Rating Feedback {} {} {} {} {}", config.AppName, config.CompanyName, GetBuildTargetString(),
                       Application::Facts().Version, Builder::BuildNumber::GetBuildNumber());
}

std::string ZenDeskManager::GetZenDeskBody() {
    const std::string lines[] = {
        "App Name: " + Application::Facts().ProductName,
        "App Display Name: " + LocalizationController::AppName(),
        "Device Model: " + Native::DeviceModel(),
        "Operation System: " + Application::Device().OperatingSystem,
        "Language: " + ToText(LocalizationController::CurrentLanguage()),
        "Device Language: " + ToText(LocalizationController::DeviceLanguage()),
        "Country: " + Native::CountryCode(),
        "App Version: " + Application::Facts().Version,
        fmt::format("Screen Dimension: {} x {} pixels", Screen::Width(), Screen::Height()),
    };
    // Puts line breaks between the lines only, so the text does not end in one.
    return fmt::format("{}", fmt::join(lines, "\n"));
}

std::string ZenDeskManager::GetBuildTargetString() {
    // Whatever is not iOS counts as Android, the editor included.
    return Native::IsIos() ? "iOS" : "Android";
}

// Follows the handle without a test, so it may run only as the action of `RunWhenStarted`, after
// support has started. Without any FAQ ids the form opens directly; with at least one the help
// center comes first.
void ZenDeskManager::OpenContactForm() {
    Zendesk::UI::ZendeskUIVariant& support = *Shared()._zendeskMainObject;
    Shared()._config->FaqIDs.empty() ? support.OpenSupportForm() : support.OpenHelpCenter();
}

void ZenDeskManager::TellSupportIsUnreachable() {
    // The start can fail before the object exists, for example while its template is instantiated.
    // There is then nothing to show the notice on, and the failure is only logged.
    if (const auto& support = Shared()._zendeskMainObject) {
        support->ShowUnreachable([] { TessoraCore::Services::CustomerSupport()->OpenContactUs(); });
    }
}

void ZenDeskManager::FileRatingMessage(const std::string& message, Handler<bool> onFiled, Caller caller) {
    // Both lambdas copy what they need, as they may run long after this function has returned. A
    // failed start files nothing and answers false.
    _tasks.Start(
        RunWhenStarted([message, onFiled] { Shared()._zendeskMainObject->SendAppRatingMessage(message, onFiled); },
                       [onFiled] { onFiled(false); }, caller));
}

// Takes its arguments by value, so that the coroutine owns them across its suspensions.
Task<> ZenDeskManager::RunWhenStarted(std::function<void()> action, std::function<void()> onFailure, Caller caller) {
    bool hasFailed = false;
    try {
        co_await StartSupport(caller);
        action();
    } catch (const std::exception&) {
        MediatorExtensions::LogException(_mediator, std::current_exception());
        // Only noted here, so that the loading screen is hidden before `onFailure` shows its
        // notice. It also keeps an exception from `onFailure` itself out of this handler.
        hasFailed = true;
    }
    if (caller == Caller::Player) LoadingScreen().SetActive(false);
    if (hasFailed) onFailure();
}

Task<> ZenDeskManager::StartSupport(Caller caller) {
    // A reference to the shared handle, not a copy. When `CreateZenDeskObject` fills the handle
    // further down, `main` sees it; a copy would still be empty at the wait.
    const auto& main = Shared()._zendeskMainVariant;
    const auto isStarted = [&main] { return main && main->Status() == InitialisationStatus::Initialised; };
    if (isStarted()) co_return;

    if (caller == Caller::Player) LoadingScreen().SetActive(true);
    // Only building the object needs the pause. A retry with an object from an earlier attempt
    // skips it.
    if (!main) co_await Delay(CreationDelay);
    if (isStarted()) co_return;  // by a call that came a moment earlier
    // Looks at the handle again, since another call may have built the object during the delay.
    main ? main->Init() : CreateZenDeskObject();
    // The start itself is bounded, so it settles; looked at every frame, so that it is given up at its limit.
    co_await WaitUntil(main->SettledTest());
    // Settled can also mean failed. Throwing turns that into the same path as any other error in
    // `RunWhenStarted`.
    if (!isStarted()) throw std::runtime_error("Customer support could not start.");
}

}  // namespace Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts
