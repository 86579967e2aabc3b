// The store's service that updates the app from within.
#pragma once

#include <memory>
#include <optional>

#include "base/Describe.h"
#include "engine/tasks/Task.h"

namespace Platform {

enum class StoreAvailability {
    Unknown,
    NotAvailable,
    Available,
    InProgress,  ///< The app has started an update, which is not yet installed.
};
BOOST_DESCRIBE_ENUM(StoreAvailability, Unknown, NotAvailable, Available, InProgress)

enum class StoreError { None, Offline, StoreMissing, NothingDownloaded, Internal };
BOOST_DESCRIBE_ENUM(StoreError, None, Offline, StoreMissing, NothingDownloaded, Internal)

enum class StoreUpdateStatus { Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };
BOOST_DESCRIBE_ENUM(StoreUpdateStatus, Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed,
                    Canceled)

enum class StoreUpdateKind {
    Flexible,   ///< Downloads in the background, and is installed when the app says so.
    Immediate,  ///< Covers the app until it is installed.
};
BOOST_DESCRIBE_ENUM(StoreUpdateKind, Flexible, Immediate)

struct StoreUpdateInfo {
    StoreAvailability Availability = StoreAvailability::Unknown;
    int VersionCode = 0;
    int Priority = 0;
};

struct StoreUpdateCheck {
    StoreError Error = StoreError::None;
    std::optional<StoreUpdateInfo> Info;
};

struct StoreUpdateOptions {
    StoreUpdateKind Kind = StoreUpdateKind::Flexible;
    bool MayDeleteAssetPacks = false;
};

/// The service keeps it up to date.
struct StoreUpdateRequest {
    StoreUpdateStatus Status = StoreUpdateStatus::Unknown;
    /// From 0 to 1.
    float DownloadProgress = 0;
    bool IsDone = false;
};

/// Main thread only.
class IStoreUpdates {
public:
    virtual ~IStoreUpdates() = default;

    virtual Task<StoreUpdateCheck> GetUpdateInfo() = 0;
    /// Asks the user first.
    virtual std::shared_ptr<const StoreUpdateRequest> StartUpdate(const StoreUpdateInfo& info,
                                                                  StoreUpdateOptions options) = 0;
    /// Installs what has been downloaded and restarts the app, so the task ends only when that fails.
    virtual Task<StoreError> CompleteUpdate() = 0;
};

}  // namespace Platform
