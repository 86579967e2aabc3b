#include "core/localization/components/LocalizationBindings.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tessora {

using Trelvok::Localization::Components::LocalizedImage;
using Trelvok::Localization::Core::LocalizationController;

void LocalizationComponent::OnStart() {
    LocalizationController::OnLocalizationUpdateEvent().Add(this, &LocalizationComponent::OnLocalizationUpdate);
    OnLocalizationUpdate();
}

void LocalizationTextBase::OnLocalizationUpdate() {
    std::string text = GetLocalizedValue();
    if (text != LocalizedString.LocalizationId) Object().Get<Label>().SetText(std::move(text));
}

void LocalizationImage::OnLocalizationUpdate() {
    Object().Get<Image>().SetSprite(LocalizedImage::Choose(Sprites));
}

}  // namespace Tessora
