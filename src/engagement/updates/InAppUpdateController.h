// Leads the player to a newer version of the app: not at once, not every day, and only a few times.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engagement/updates/InAppUpdateConfigData.h"
#include "engagement/updates/platforms/IPlatform.h"
#include "engagement/updates/schedule/InAppUpdateStrategy.h"
#include "engagement/updates/schedule/TimeProviders.h"
#include "engine/scene/Component.h"
#include "framework/bus/IMediator.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"
#include "framework/distractions/IUserDistractions.h"

namespace Tessora::Modules::InAppUpdates {

using TessoraCore::Firebase::RemoteConfig::IRemoteConfig;
using TessoraCore::Mediator::IMediator;
using TessoraCore::UserDistractions::IUserDistractions;

/// Hosts the platform's routines.
class InAppUpdatesRunner final : public Component {};

class InAppUpdateImplFactory {
public:
    static std::unique_ptr<IPlatform> CreateImplementation(Component& runner, IMediator& mediator);
};

/// Checks once a run. An update that has been downloaded is installed at the next pause between hands.
class InAppUpdateController : public Trackable {
public:
    static constexpr std::string_view LastUpdateDetectedDateKey = "InAppUpdates-LastUpdateDetectedDate";
    static constexpr std::string_view LastCheckedVersionKey = "InAppUpdates-LastCheckedVersion";

    InAppUpdateController(IRemoteConfig& remoteConfig, IUserDistractions& distractionsModule, IMediator& mediator)
        : InAppUpdateController(remoteConfig, distractionsModule, mediator,
                                InAppUpdateImplFactory::CreateImplementation) {}

    /// Null for as long as the remote settings keep the module off.
    IPlatform* StorePlatform() const { return _platform.get(); }
    const TimeProviders::IDateTimeProvider& TimeProvider() const { return *_timeProvider; }
    /// When the available version was first seen, in UTC. Throws FormatError for a damaged marker.
    static std::optional<DateTime> LastUpdateDetectedDate();
    /// The version that the last check found, none when it is missing or damaged.
    static std::optional<int> LastCheckedVersion();

protected:
    using PlatformFactory = std::unique_ptr<IPlatform> (*)(Component& runner, IMediator& mediator);

    InAppUpdateController(IRemoteConfig& remoteConfig, IUserDistractions& distractionsModule, IMediator& mediator,
                          PlatformFactory createPlatform);

private:
    void ApplyRemoteConfig(const InAppUpdateConfigData& config);
    void OnCheckIfUpdateAvailable(bool isAvailable, int newVersion);
    void OnUpdateDownloaded(UpdateState state);
    void DeleteData();

    IUserDistractions& _distractionsModule;
    IMediator& _mediator;
    PlatformFactory _createPlatform;
    std::unique_ptr<TimeProviders::IDateTimeProvider> _timeProvider;
    Handle<InAppUpdatesRunner> _runner;
    std::unique_ptr<IInAppUpdateStrategy> _inAppUpdateStrategy;
    std::unique_ptr<IPlatform> _platform;
};

}  // namespace Tessora::Modules::InAppUpdates
