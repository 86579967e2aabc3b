// How one platform shares: with a chosen app, or through its share sheet.
#pragma once

#include <string>
#include <vector>

#include "base/Handler.h"
#include "engine/graphics/Sprite.h"
#include "framework/contracts/share/IShareManager.h"

namespace Tessora::Modules::Sharing {

using TessoraCore::Share::SharingApp;

class ISharePlatform {
public:
    virtual ~ISharePlatform() = default;

    // What `DeviceApps` knows the two apps by.
    virtual std::string FacebookMessengerId() const = 0;
    virtual std::string WhatsAppId() const = 0;

    /// The callback hears whether it was shared. Some apps never tell.
    virtual void Share(SharingApp sharingApp, const std::string& textToShare, const Sprite& imageToShare,
                       Handler<bool> onShareCallback) = 0;
    /// `onClosed` hears when the sheet has gone, where the platform tells.
    virtual void ShowChooser(const std::string& title, const std::string& message, const std::string& subject,
                             const Sprite& imageToShare, const std::vector<std::string>& priorityArray,
                             Handler<> onClosed) = 0;
};

}  // namespace Tessora::Modules::Sharing
