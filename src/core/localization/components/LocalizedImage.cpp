#include "core/localization/components/LocalizedImage.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace Trelvok::Localization::Components {

Sprite LocalizedImage::Choose(std::span<const LocalizedSprite> choices, const Sprite& fallback) {
    for (const Language language : {Core::LocalizationController::CurrentLanguage(), Language::English}) {
        const auto found = std::ranges::find(choices, language, &LocalizedSprite::language);
        if (found != choices.end()) return found->sprite;
    }
    return fallback || choices.empty() ? fallback : choices.front().sprite;
}

void LocalizedImage::OnLocalizationUpdate() {
    Object().Get<Image>().SetSprite(Choose(sprites, fallbackSprite));
}

}  // namespace Trelvok::Localization::Components
