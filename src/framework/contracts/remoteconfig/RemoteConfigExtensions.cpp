#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

#include <exception>

#include "base/HandledException.h"

namespace TessoraCore::Firebase::RemoteConfig {

void RemoteConfigExtensions::ExecuteWhenReady(IRemoteConfig& config, Handler<> action) {
    if (HasFetchEnded(config)) {
        action();
    } else {
        config.OnConfigFetched().Add(std::move(action));
    }
}

bool RemoteConfigExtensions::HasFetchEnded(const IRemoteConfig& config) {
    const Status status = config.Status();
    return status == Status::Fetched || status == Status::FetchingError || status == Status::ActivationError;
}

bool RemoteConfigExtensions::TryRead(std::string_view text, std::string_view key, std::string_view logTag,
                                     const std::function<void(const Json&)>& read) {
    try {
        const Json json = ParseJson(text);
        if (json.is_null()) throw JsonError("Expected a record, but the value is null.");
        read(json);
        return true;
    } catch (const std::exception& error) {
        const HandledException logged(error, "Error deserializing json");
        Log::Warning(ErrorDeserializingMessage, logTag, key, error.what());
        return false;
    }
}

}  // namespace TessoraCore::Firebase::RemoteConfig
