// A key that reads as its text in the current language.
#pragma once

#include <string>

#include "core/localization/LocalizationController.h"

namespace Trelvok::Localization::Components {

/// A missing key reads as itself.
struct LocalizedString {
    std::string localizationKey;

    std::string ToString() const { return Core::LocalizationController::Get(localizationKey, localizationKey); }
    operator std::string() const { return ToString(); }
};

}  // namespace Trelvok::Localization::Components

namespace Tessora {

/// A missing key reads as itself, and is logged.
struct LocalizationString {
    std::string LocalizationId;

    std::string ToString() const { return Trelvok::Localization::Core::LocalizationController::Get(LocalizationId); }
    operator std::string() const { return ToString(); }
};

}  // namespace Tessora
