// Short ways to look a text up, and to replace named fragments in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text/Format.h"
#include "base/text/ReplaceFirst.h"
#include "base/text/Strings.h"
#include "core/localization/LocalizationController.h"

namespace Trelvok::Localization::Helpers {

/// A fragment and what takes its place. One without a value is skipped.
using Replacement = std::pair<std::string, std::optional<std::string>>;

struct L {
    static Replacement Param(std::string key, std::optional<std::string> value) {
        return {std::move(key), std::move(value)};
    }
};

namespace LocalizationStringHelper {

/// Replaces every occurrence, whatever its case. Later replacements see the result of earlier ones.
inline std::string Apply(std::string text, const std::vector<Replacement>& replace) {
    for (const auto& [fragment, value] : replace) {
        if (value) text = ReplaceIgnoreCase(text, fragment, *value);
    }
    return text;
}

inline std::string L(std::string_view tag, const std::vector<Replacement>& replace = {}) {
    return Apply(Core::LocalizationController::Get(tag), replace);
}

using ::ReplaceIgnoreCase;
inline constexpr auto& Replace = ReplaceFirst;

}  // namespace LocalizationStringHelper

namespace StringExtensions {

inline std::string _(std::string_view key) {
    return Core::LocalizationController::Get(key);
}

inline std::string _(std::string_view key, std::string_view fallbackValue) {
    return Core::LocalizationController::Get(key, fallbackValue);
}

template <class... Parameters>
std::string _(std::string_view key, std::string_view fallbackValue, const Parameters&... parameters) {
    return Core::LocalizationController::Get(key, fallbackValue, {ToText(parameters)...});
}

}  // namespace StringExtensions

}  // namespace Trelvok::Localization::Helpers
