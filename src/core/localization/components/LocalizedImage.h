// Keeps the image on its object in the current language.
#pragma once

#include <span>
#include <vector>

#include "core/localization/components/ALocalizedComponent.h"
#include "engine/graphics/Sprite.h"

namespace Trelvok::Localization::Components {

class LocalizedImage final : public ALocalizedComponent {
public:
    struct LocalizedSprite {
        Language language;
        Sprite sprite;
    };

    /// That of the current language, else the English one, else the fallback, else the first.
    static Sprite Choose(std::span<const LocalizedSprite> choices, const Sprite& fallback = {});

    void OnLocalizationUpdate() override;

    Sprite fallbackSprite;
    std::vector<LocalizedSprite> sprites;
};

}  // namespace Trelvok::Localization::Components
