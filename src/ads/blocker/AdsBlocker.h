// The one blocker that the full-screen formats share.
#pragma once

#include <functional>

#include "base/Handle.h"
#include "framework/contracts/ads/AdsConfiguration.h"

namespace Tessora::Modules::Advertisement::Ui {
class BlockerActivator;
}

namespace Tessora::Modules::Advertisement::UI {

/// With a template that has no activator, which is logged, it does nothing.
class AdsBlocker {
public:
    explicit AdsBlocker(const TessoraCore::Ads::Configurations::AdsConfiguration& configuration);

    bool Exists() const { return static_cast<bool>(_blockerActivator); }
    bool IsBlocking() const;

    void ShowBlocker(std::function<void()> onTap);
    void HideBlocker();

    /// The testers' switch, which colours the blocker.
    bool IsVisible() const;
    void SetVisible(bool isVisible);

private:
    Handle<Ui::BlockerActivator> _blockerActivator;
};

}  // namespace Tessora::Modules::Advertisement::UI
