// Reads a record from a remote value and applies it: now, after the fetch, or both. Include it from source files only.
//
//     RemoteConfigExtensions::ExecuteAndHook<InventoryConfig>(config, Key, {this, &Inventory::ApplyConfig}, LogTag);
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Handler.h"
#include "base/Log.h"
#include "base/json/Serialization.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace TessoraCore::Firebase::RemoteConfig {

class RemoteConfigExtensions {
public:
    static constexpr std::string_view ErrorDeserializingMessage = "[{0}] Error deserializing RC value for {1}: {2}";
    static constexpr std::string_view KeyNotFoundOrEmptyMessage = "[{0}] Key `{1}` not found or contents empty.";
    static constexpr std::string_view NoTag = "NOTAG";

    /// The defaults when the key has no value, or one that does not parse; the latter is logged.
    template <std::derived_from<ARemoteConfigData> T>
    static T Deserialize(const IRemoteConfig& config, std::string_view key, std::string_view logTag = NoTag) {
        const std::string text = config.GetString(key);
        std::optional<T> record = text.empty() ? std::nullopt : Parse<T>(text, key, logTag);
        if (!record) return T();
        record->WasFound = true;
        return *std::move(record);
    }

    /// For any record. Nothing, and a warning, when the key has no value or one that does not parse.
    template <class T>
    static std::optional<T> DeserializeOld(const IRemoteConfig& config, std::string_view key,
                                           std::string_view logTag = NoTag) {
        const std::string text = config.GetString(key);
        if (!text.empty()) return Parse<T>(text, key, logTag);
        Log::Warning(KeyNotFoundOrEmptyMessage, logTag, key);
        return std::nullopt;
    }

    /// Applies the record now and, unless the fetch has already begun, again when that ends.
    template <class T>
    static void ExecuteAndHook(IRemoteConfig& config, std::string_view key, Handler<const T&> action,
                               std::string_view logTag = NoTag) {
        Apply(config, key, action, logTag);
        if (config.Status() <= Status::DefaultsSet) Hook(config, key, std::move(action));
    }

    /// Applies the record once the fetch has ended.
    template <class T>
    static void ExecuteOrHook(IRemoteConfig& config, std::string_view key, Handler<const T&> action,
                              std::string_view logTag = NoTag) {
        if (HasFetchEnded(config)) {
            Apply(config, key, action, logTag);
        } else {
            Hook(config, key, std::move(action));
        }
    }

    /// Runs the action once the fetch has ended.
    static void ExecuteWhenReady(IRemoteConfig& config, Handler<> action);

private:
    static bool HasFetchEnded(const IRemoteConfig& config);

    /// Logs, and returns false, when the text is malformed or `read` throws.
    static bool TryRead(std::string_view text, std::string_view key, std::string_view logTag,
                        const std::function<void(const Json&)>& read);

    template <class T>
    static std::optional<T> Parse(std::string_view text, std::string_view key, std::string_view logTag) {
        T record = T();
        if (!TryRead(text, key, logTag, [&record](const Json& json) { FromJson(json, record); })) return std::nullopt;
        return record;
    }

    template <class T>
    static void Apply(const IRemoteConfig& config, std::string_view key, const Handler<const T&>& action,
                      std::string_view logTag) {
        if (action) action(Deserialize<T>(config, key, logTag));
    }

    template <class T>
    static void Hook(IRemoteConfig& config, std::string_view key, Handler<const T&> action) {
        config.OnConfigFetched().Add([&config, key = std::string(key), action] { Apply(config, key, action, NoTag); });
    }
};

}  // namespace TessoraCore::Firebase::RemoteConfig
