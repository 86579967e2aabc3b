/*
 * Answers typed reads from a table of default texts: `GetString` looks the key up, and the other
 * getters convert what it returns. A missing key and an unreadable text therefore both end in the
 * getter's fallback.
 */
#include "framework/contracts/remoteconfig/PlaceholderRemoteConfig.h"

#include "base/text/Parse.h"

namespace TessoraCore::Firebase {

// `_defaults` is a copy, so later changes to the configuration do not show here.
PlaceholderRemoteConfig::PlaceholderRemoteConfig(const Configuration::IConfigurationManager& configurations)
    : _defaults(configurations.Get<RemoteConfigConfiguration>().Defaults()) {}

bool PlaceholderRemoteConfig::GetBoolean(std::string_view key) const {
    return TryParseBool(GetString(key)).value_or(false);
}

std::string PlaceholderRemoteConfig::GetString(std::string_view key) const {
    const auto found = _defaults.find(key);
    return found == _defaults.end() ? std::string() : found->second;
}

std::int64_t PlaceholderRemoteConfig::GetLong(std::string_view key) const {
    return TryParseLong(GetString(key)).value_or(0);
}

double PlaceholderRemoteConfig::GetDouble(std::string_view key) const {
    return TryParseDouble(GetString(key)).value_or(0);
}

std::vector<std::uint8_t> PlaceholderRemoteConfig::GetByteArray(std::string_view key) const {
    // The text's bytes are copied undecoded: "12" gives the two bytes 0x31 and 0x32.
    const std::string text = GetString(key);
    return {text.begin(), text.end()};
}

}  // namespace TessoraCore::Firebase
