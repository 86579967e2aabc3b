// The texts of one language, by key, and the operations with which they are authored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "core/localization/Language.h"

namespace Trelvok::Localization::Core {

using StringStringDictionary = OrderedMap<std::string, std::string>;

class LocalizationDictionary {
public:
    LocalizationDictionary(std::string name, Language ofLanguage, StringStringDictionary texts = {});

    /// From an asset that holds "language" and "data". It is named after its file.
    static LocalizationDictionary Load(std::string_view path);

    std::optional<std::string> TryGetValue(std::string_view key) const;
    /// The first key that has this text.
    std::optional<std::string> TryGetKey(std::string_view value) const;
    const StringStringDictionary& GetData() const { return data; }
    int GetKeyCount() const { return static_cast<int>(data.size()); }

    void Clear() { data.clear(); }
    /// A key that is there already gets the new text, which is logged.
    void AddJsonData(const StringStringDictionary& jsonData);

    /// Replaces each "@@key@@" by that key's text as it stands at that moment, one level deep. A text that refers to a
    /// key which neither dictionary has stays as it is. The English dictionary may be null.
    void FormatKeysReferencingAnotherKey(const LocalizationDictionary* englishDictionaryFallback);

    /// Logs the English keys that this dictionary lacks.
    void Validate(const LocalizationDictionary& englishDictionary) const;

    Language language;

private:
    std::optional<std::string> FormatValueReferencingOtherKey(const std::string& value,
                                                              const LocalizationDictionary* english) const;

    std::string _name;
    StringStringDictionary data;
};

}  // namespace Trelvok::Localization::Core
