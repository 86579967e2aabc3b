// A device whose store cannot update the app from within.
#pragma once

#include "engagement/updates/platforms/IPlatform.h"

namespace Tessora::Modules::InAppUpdates::Implementations {

// Fills the platform's place with fixed answers: no progress, no update and nothing to install.
class UnsupportedPlatform final : public IPlatform {
public:
    float DownloadProgress() const override { return 0; }
    UpdateState State() const override { return UpdateState::NotAvailable; }
    std::string GetAppUpdateInfo() const override { return "Platform not supported."; }

    // Raises no event, not even the false with -1 that means no update, so a caller must not wait
    // for an answer.
    void CheckForUpdate() override {}
    void HandleAvailableUpdate() override {}
    bool TryCompletePendingUpdate() override { return false; }
};

}  // namespace Tessora::Modules::InAppUpdates::Implementations
