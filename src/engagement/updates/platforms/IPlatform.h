// What the update schedule needs of a store.
#pragma once

#include <string>

#include "base/Describe.h"
#include "base/Event.h"

namespace Tessora::Modules::InAppUpdates {

enum class UpdateState {
    NotAvailable,
    Available,
    Downloading,
    Downloaded,
    Installing,
    Installed,
    Pending,
    Cancelled,
    Failed
};
BOOST_DESCRIBE_ENUM(UpdateState, NotAvailable, Available, Downloading, Downloaded, Installing, Installed, Pending,
                    Cancelled, Failed)

class IPlatform : public Trackable {
public:
    virtual ~IPlatform() = default;

    /// From 0 to 1.
    virtual float DownloadProgress() const = 0;
    virtual UpdateState State() const = 0;
    /// A description for the developer page.
    virtual std::string GetAppUpdateInfo() const = 0;

    /// Answers through the events. Does nothing while a check or an update is under way.
    virtual void CheckForUpdate() = 0;
    /// Starts the store's flow for the update that the check has found.
    virtual void HandleAvailableUpdate() = 0;
    /// True when there was an update to install.
    virtual bool TryCompletePendingUpdate() = 0;

    /// True with the version code of the update, or false with -1. A check that fails says nothing.
    Event<bool, int> OnCheckIfUpdateAvailable;
    /// A flexible update's flow has ended in that state, which may be a failure.
    Event<UpdateState> OnUpdateDownloaded;
    Event<> OnUpdateApplied;
};

}  // namespace Tessora::Modules::InAppUpdates
