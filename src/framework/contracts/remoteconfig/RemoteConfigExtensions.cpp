/*
 * Settles whether an action runs at once or waits for the fetch to end, and turns parse failures
 * into a logged warning.
 */
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

#include <exception>

#include "base/Errors.h"
#include "framework/TryDeserialize.h"

namespace TessoraCore::Firebase::RemoteConfig {

void RemoteConfigExtensions::ExecuteWhenReady(IRemoteConfig& config, Handler<> action) {
    if (HasFetchEnded(config)) {
        action();
    } else {
        config.OnConfigFetched().Add(std::move(action));
    }
}

// `Activating` does not count as ended, since the event is still to come. After an end it is not
// raised again, so `ExecuteWhenReady` must call directly.
bool RemoteConfigExtensions::HasFetchEnded(const IRemoteConfig& config) {
    const Status status = config.Status();
    return status == Status::Fetched || status == Status::FetchingError || status == Status::ActivationError;
}

// `read` may have filled part of a record before it threw; `Parse` discards that record on false.
bool RemoteConfigExtensions::TryRead(std::string_view text, std::string_view key, std::string_view logTag,
                                     const std::function<void(const Json&)>& read) {
    const std::exception_ptr error = TryDeserialize(text, read);
    if (error) Log::Warning(ErrorDeserializingMessage, logTag, key, MessageOf(error));
    return !error;
}

}  // namespace TessoraCore::Firebase::RemoteConfig
