// The module that opens customer support and files rating feedback. It also words what identifies the app in a ticket.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/tasks/TaskScope.h"
#include "framework/bus/IMediator.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/support/ICustomerSupport.h"

namespace Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts {

/// The support object is made on first use. A failure to start it is reported on the bus, and the next use tries again.
class ZenDeskManager final : public TessoraCore::CustomerSupport::ICustomerSupport {
public:
    static constexpr std::string_view TemplatePath = "Zendesk";

    ZenDeskManager(TessoraCore::Mediator::IMediator& mediator,
                   TessoraCore::Configuration::IConfigurationManager& configurations);

    void OpenContactUs() override;
    void SendAppRatingMessage(const std::string& message, Handler<bool> onFiled) override;
    void SendWaitingAppRatingMessage(const std::string& message, Handler<bool> onFiled) override;

    /// Made on first use.
    SceneObject& LoadingScreen();

    static void CreateZenDeskObject();

    static std::string GetZendeskSubject();
    static std::string GetZendeskSubjectForAppRating();
    /// Nine lines about the app and the device.
    static std::string GetZenDeskBody();
    static std::string GetBuildTargetString();

private:
    /// Whether a player waits on the call, and so sees support start.
    enum class Caller { Player, App };

    static void OpenContactForm();
    /// Offers another try.
    static void TellSupportIsUnreachable();

    /// `onFailure` runs when support did not start, or `action` threw. For the app's own calls the loading screen is
    /// left alone, also at the end, where it may be another call's.
    Task<> RunWhenStarted(std::function<void()> action, std::function<void()> onFailure, Caller caller);
    Task<> StartSupport(Caller caller);
    void FileRatingMessage(const std::string& message, Handler<bool> onFiled, Caller caller);

    Handle<SceneObject> _loadingScreen;
    TessoraCore::Mediator::IMediator& _mediator;
    const TessoraCore::CoreConfigurations::CoreConfiguration& _coreConfig;
    TaskScope _tasks;
};

}  // namespace Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts
