// The heart of the support object: its account, its user, and whether requests can be made yet.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engagement/support/ZendeskCore.h"
#include "engagement/support/requests/ZendeskSupportProvider.h"
#include "engine/scene/Component.h"

namespace Zendesk::UI {

enum class InitialisationStatus { NotInitialised, InProgress, Initialised, Failed };

class ZendeskMain : public Component {
public:
    /// A start that the component's end cuts short has failed, so that whoever waits on it can go on.
    ~ZendeskMain() override;

    InitialisationStatus Status() const { return *_status; }
    /// Tells whether a start has ended, well or not, on any thread and even after this component has gone.
    std::function<bool()> SettledTest() const;

    ZendeskAuthHandler& AuthHandler() { return _authHandler; }
    const ZendeskSettings& Settings() const { return _settings; }
    Providers::ZendeskSupportProvider& SupportProvider() const { return *_supportProvider; }

    void SetAnonymousIdentity(std::string email, std::string name);
    virtual bool IsUserAuthenticatedBefore() = 0;

    std::string zendeskUrl;
    std::string appId;
    std::string clientId;

protected:
    void SetStatus(InitialisationStatus status) { *_status = status; }
    void InitialiseComponents();

    /// Both set up the request provider. The first also makes a player who is not known an anonymous user.
    void CoreInitCallback(const ZendeskCore::Outcome& outcome);
    void CoreInitImmediateCallback(const ZendeskCore::Outcome& outcome);

private:
    std::shared_ptr<std::atomic<InitialisationStatus>> _status = std::make_shared<std::atomic<InitialisationStatus>>();
    ZendeskAuthHandler _authHandler;
    ZendeskSettings _settings;
    Handle<Providers::ZendeskSupportProvider> _supportProvider;
};

}  // namespace Zendesk::UI
