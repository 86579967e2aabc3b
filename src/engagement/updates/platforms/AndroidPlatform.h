// In-app updates through Android's store.
#pragma once

#include <optional>

#include "engagement/updates/platforms/IPlatform.h"
#include "engine/scene/Component.h"
#include "framework/bus/IMediator.h"
#include "platform/IStoreUpdates.h"

namespace Tessora::Modules::InAppUpdates::Implementations {

class AndroidPlatform final : public IPlatform {
public:
    /// A release of this priority or more gets the immediate flow.
    static constexpr int ForceUpdateThreshold = 4;

    /// The platform must outlive `runner`, which hosts its routines.
    AndroidPlatform(Component& runner, TessoraCore::Mediator::IMediator& mediator);

    float DownloadProgress() const override { return _downloadProgress; }
    UpdateState State() const override { return _state; }
    std::string GetAppUpdateInfo() const override;
    /// From the start of a check until it finds nothing, or until what it found is installed.
    bool IsUpdateInProgress() const { return _isUpdateInProgress; }

    void CheckForUpdate() override;
    void HandleAvailableUpdate() override;
    bool TryCompletePendingUpdate() override;

private:
    Task<> Check();
    /// False when the last result holds no update.
    bool TryAnnounceUpdate();
    Task<> UpdateFlexibly(Platform::StoreUpdateInfo update);
    Task<> UpdateImmediately(Platform::StoreUpdateInfo update);
    Task<> Complete();
    void AdjustState(const Platform::StoreUpdateRequest& request);

    Platform::IStoreUpdates& _appUpdateManager;
    Handle<Component> _runner;
    TessoraCore::Mediator::IMediator& _mediator;
    std::optional<Platform::StoreUpdateInfo> _updateCheckResult;
    float _downloadProgress = 0;
    UpdateState _state = UpdateState::NotAvailable;
    bool _isUpdateInProgress = false;
};

}  // namespace Tessora::Modules::InAppUpdates::Implementations
