// The case styles that a localized text can be shown in.
#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"

namespace Enums {

enum class TextCaseStyle { None, LowerCase, UpperCase, SmallCaps, CamelCase, CapitalFirst };
BOOST_DESCRIBE_ENUM(TextCaseStyle, None, LowerCase, UpperCase, SmallCaps, CamelCase, CapitalFirst)

}  // namespace Enums

namespace Trelvok::Localization::Helpers::LocalizationCaseStyleHelper {

/// "It's Your Turn".
std::string ApplyCamelCase(std::string_view text);
/// "It's your turn".
std::string ApplyCapitalFirst(std::string_view text);

}  // namespace Trelvok::Localization::Helpers::LocalizationCaseStyleHelper
