#include "core/localization/LocalizationCaseStyleHelper.h"

#include "base/text/Strings.h"
#include "base/text/Unicode.h"

namespace Trelvok::Localization::Helpers::LocalizationCaseStyleHelper {

std::string ApplyCamelCase(std::string_view text) {
    std::u32string characters = DecodeUtf8(ToLower(text));
    bool isInWord = false;
    for (char32_t& character : characters) {
        if (IsLetter(character)) {
            if (!isInWord) character = ToUpper(character);
            isInWord = true;
        } else if (character != U'\'' && character != U'’' && !IsDigit(character)) {
            isInWord = false;
        }
    }
    return EncodeUtf8(characters);
}

std::string ApplyCapitalFirst(std::string_view text) {
    std::u32string characters = DecodeUtf8(ToLower(text));
    if (!characters.empty()) characters.front() = ToUpper(characters.front());
    return EncodeUtf8(characters);
}

}  // namespace Trelvok::Localization::Helpers::LocalizationCaseStyleHelper
