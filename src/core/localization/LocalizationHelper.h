// The languages' own names and their two-letter codes. Usable from any thread.
#pragma once

#include <optional>
#include <string_view>

#include "core/localization/Language.h"

namespace Trelvok::Localization::Helpers::LocalizationHelper {

std::optional<std::string_view> NativeLanguageName(Language language);
/// Nothing for `Unknown`.
std::optional<std::string_view> LanguageToIsoCode(Language language);
/// "zh" gives `Chinese`, not one of its two scripts.
std::optional<Language> IsoCodeToLanguage(std::string_view isoCode);

}  // namespace Trelvok::Localization::Helpers::LocalizationHelper
