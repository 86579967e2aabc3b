// Keeps a strip along the bottom of a canvas as high as the footer banner, and above any cutout.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/messages/SharedMessages.h"

namespace Tessora::Modules::Advertisement::Helpers::BannerHeight {

class BannerHeightUiAutoAdjuster final : public Component {
public:
    /// The strip: anchored at the bottom, and stretched across.
    Handle<SceneObject> rectTransform;
    Handle<Canvas> parentCanvas;

protected:
    void OnStart() override;

private:
    void Adjust(const TessoraCore::Mediator::FooterHeightChanged& footer);
};

}  // namespace Tessora::Modules::Advertisement::Helpers::BannerHeight
