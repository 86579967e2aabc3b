// Remote settings whose values and progress a test sets by hand.
#pragma once

#include <map>
#include <string>

#include "base/text/Parse.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

/// Starts as modules find the real one: with its defaults set and its fetch still to come.
class FakeRemoteConfig final : public TessoraCore::Firebase::RemoteConfig::IRemoteConfig {
public:
    using FetchStatus = TessoraCore::Firebase::RemoteConfig::Status;

    // The progress is set first, so listeners already see the outcome. The values are left alone,
    // so a test that wants fetched ones sets them before this call.
    void EndFetch(FetchStatus outcome = FetchStatus::Fetched) {
        Progress = outcome;
        _onConfigFetched.Raise();
    }

    // In sorted order, as the map keeps them.
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : Values) keys.push_back(key);
        return keys;
    }
    Event<>& OnConfigFetched() override { return _onConfigFetched; }
    TimeSpan ConfigCache() const override { return TimeSpan::Zero(); }
    FetchStatus Status() const override { return Progress; }
    // Rests on the order of the enumerators: a status after `SettingDefaults` counts as ready.
    bool IsReady() const override { return Progress > FetchStatus::SettingDefaults; }

    // An unknown key reads the same as one whose value is empty.
    std::string GetString(std::string_view key) const override {
        const auto found = Values.find(key);
        return found == Values.end() ? std::string() : found->second;
    }
    // Text that can't be parsed, like a missing key, gives false here and 0 from the two number
    // getters below: "abc" read as a long is 0.
    bool GetBoolean(std::string_view key) const override { return TryParseBool(GetString(key)) == true; }
    std::int64_t GetLong(std::string_view key) const override { return TryParseLong(GetString(key)).value_or(0); }
    double GetDouble(std::string_view key) const override { return TryParseDouble(GetString(key)).value_or(0); }
    // The characters of the text as they stand, with no closing zero.
    std::vector<std::uint8_t> GetByteArray(std::string_view key) const override {
        const std::string text = GetString(key);
        return {text.begin(), text.end()};
    }

    // `std::less<>` lets `find` take a `string_view` without building a string.
    std::map<std::string, std::string, std::less<>> Values;
    FetchStatus Progress = FetchStatus::DefaultsSet;

private:
    Event<> _onConfigFetched;
};
