// Stands in for the store's in-app updates. The download is only a wait, and nothing is ever installed.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "desktop/Device.h"
#include "desktop/device/SavedState.h"
#include "desktop/services/Reply.h"
#include "engine/tasks/TaskScope.h"
#include "platform/IStoreUpdates.h"

namespace Desktop {

/// Remembers the version that it has "downloaded" or "installed", and reports the profile's release accordingly.
class StoreUpdates final : public Platform::IStoreUpdates {
public:
    static constexpr std::string_view Section = "StoreUpdates";

    struct Behaviour {
        Platform::StoreAvailability Availability = Platform::StoreAvailability::NotAvailable;
        int VersionCode = 0;
        int Priority = 0;
        int DownloadMilliseconds = 4000;

        /// A check also fails while the device is offline.
        Platform::StoreError CheckError = Platform::StoreError::None;
        /// How the check is answered; a failure is an internal error of the store.
        Reply Check;
        bool FailsToDownload = false;
        Platform::StoreError InstallError = Platform::StoreError::None;

        BOOST_DESCRIBE_CLASS(Behaviour, (),
                             (Availability, VersionCode, Priority, DownloadMilliseconds, CheckError, Check,
                              FailsToDownload, InstallError),
                             (), ())
    };

    StoreUpdates(const Device& device, Behaviour behaviour);

    Task<Platform::StoreUpdateCheck> GetUpdateInfo() override;
    std::shared_ptr<const Platform::StoreUpdateRequest> StartUpdate(const Platform::StoreUpdateInfo& info,
                                                                    Platform::StoreUpdateOptions options) override;
    Task<Platform::StoreError> CompleteUpdate() override;

private:
    using Request = std::shared_ptr<Platform::StoreUpdateRequest>;

    struct Progress {
        std::optional<int> DownloadedVersion;
        std::optional<int> InstalledVersion;

        BOOST_DESCRIBE_CLASS(Progress, (), (DownloadedVersion, InstalledVersion), (), ())
    };

    Platform::StoreAvailability Availability() const;

    /// These two give the status in which the request ends.
    Task<Platform::StoreUpdateStatus> Download(Request request);
    Task<Platform::StoreUpdateStatus> DownloadAndInstall(Request request);
    Task<> Run(Request request, Platform::StoreUpdateKind kind);
    Task<bool> Offer(Platform::StoreUpdateKind kind) const;
    Platform::StoreError Install();

    const Device& _device;
    const Behaviour _behaviour;
    SavedState<Progress> _progress;
    TaskScope _tasks;
};

}  // namespace Desktop
