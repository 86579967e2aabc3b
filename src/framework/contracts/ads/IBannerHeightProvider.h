// The height of the strip that the layout keeps free for the footer banner.
#pragma once

#include "base/Event.h"

class Camera;
class Canvas;

namespace TessoraCore::Ads::HeightProvider {

class IBannerHeightProvider {
public:
    virtual ~IBannerHeightProvider() = default;

    virtual Event<int>& OnFooterHeightChanged() = 0;

    /// In screen pixels.
    virtual int FooterHeight() const = 0;
    float FooterHeightInWorldUnits(const Camera& camera) const;
    float FooterHeightInRectUnits(const Canvas& canvas) const;
};

}  // namespace TessoraCore::Ads::HeightProvider
