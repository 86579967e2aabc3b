// Stands in for the plug-in that shares straight into one social app, on both platforms. Each share shows the sheet.
#pragma once

#include <map>

#include "desktop/Device.h"
#include "platform/ISocialPosts.h"

namespace Desktop {

class SocialApps final : public Platform::ISocialPosts {
public:
    explicit SocialApps(const Device& device);

    void Listen(Platform::SocialApp app, Handler<Platform::PostOutcome> listener) override;
    void Post(Platform::SocialApp app, const Platform::SocialPost& post) override;

private:
    const Device& _device;
    std::map<Platform::SocialApp, Handler<Platform::PostOutcome>> _listeners;
};

}  // namespace Desktop
