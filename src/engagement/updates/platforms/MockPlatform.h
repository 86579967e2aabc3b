// A store in memory, to try the schedule and the developer page without a real one.
#pragma once

#include <string>

#include "engagement/updates/platforms/IPlatform.h"
#include "engine/tasks/TaskScope.h"

namespace Tessora::Modules::InAppUpdates::Implementations {

class MockPlatform final : public IPlatform {
public:
    float DownloadProgress() const override { return _downloadProgress; }
    UpdateState State() const override { return _state; }
    std::string GetAppUpdateInfo() const override;
    bool IsUpdateInProgress() const { return _isUpdateInProgress; }

    void CheckForUpdate() override;
    void HandleAvailableUpdate() override { _tasks.Start(FlexiblyUpdate()); }
    bool TryCompletePendingUpdate() override;

    /// Sets what the store answers, and checks. Anything but "available" and "downloaded" means no update.
    void GenerateFakeUpdate(std::string availability, int version);
    Task<> FlexiblyUpdate();
    void CompleteFlexibleUpdate();

private:
    class FakeUpdateManager {
    public:
        struct FakeUpdateResult {
            std::string UpdateAvailability = "not-available";
            int Version = 1;
        };

        /// Always the manager's one result, which follows later changes.
        Task<const FakeUpdateResult*> GetUpdateInfo() const;
        void CreateFakeUpdateResult(std::string availability, int version);

    private:
        FakeUpdateResult _result;
    };

    Task<> Check();

    FakeUpdateManager _updateManager;
    const FakeUpdateManager::FakeUpdateResult* _updateResult = nullptr;
    float _downloadProgress = 0;
    UpdateState _state = UpdateState::NotAvailable;
    bool _isUpdateInProgress = false;
    TaskScope _tasks;
};

}  // namespace Tessora::Modules::InAppUpdates::Implementations
