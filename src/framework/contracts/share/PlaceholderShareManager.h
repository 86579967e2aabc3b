// Sharing while it is switched off.
#pragma once

#include "framework/contracts/share/IShareManager.h"

namespace TessoraCore::Share {

class PlaceholderShareManager final : public IShareManager {
public:
    // Returns without calling `onShare`, so nothing that depends on a completed share may be
    // expected to follow.
    void Share(std::function<void()>, const std::string&, const std::string&, const std::string&,
               const Sprite&) override {}
    // The answer is the same for each app, with no look at the device.
    bool IsSharedAppInstalled(SharingApp) const override { return false; }
    std::vector<std::string> AppPriorityList() const override { return {}; }
    std::optional<SharingApp> AppPriority() const override { return SharingApp::facebook; }
};

}  // namespace TessoraCore::Share
