// The app library's own, simpler bindings of a label or an image to the current language.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/localization/LocalizedString.h"
#include "core/localization/components/LocalizedImage.h"
#include "engine/scene/Component.h"

namespace Tessora {

/// Follows the language from its first frame until it is destroyed, also while it is disabled.
class LocalizationComponent : public Component {
public:
    virtual void OnLocalizationUpdate() = 0;

protected:
    void OnStart() override;
    void OnEnable() override { OnLocalizationUpdate(); }
};

/// A missing key leaves the label as it was built.
class LocalizationTextBase : public LocalizationComponent {
public:
    explicit LocalizationTextBase(std::string key = {}) : LocalizedString{std::move(key)} {}

    std::string GetLocalizedValue() const { return LocalizedString; }
    void OnLocalizationUpdate() override;

    LocalizationString LocalizedString;
};

// One kind of label shows both plain and rich text.
using LocalizationText = LocalizationTextBase;
using LocalizationRichText = LocalizationTextBase;

class LocalizationImage final : public LocalizationComponent {
public:
    using LocalizedSprite = Trelvok::Localization::Components::LocalizedImage::LocalizedSprite;

    void OnLocalizationUpdate() override;

    std::vector<LocalizedSprite> Sprites;
};

}  // namespace Tessora
