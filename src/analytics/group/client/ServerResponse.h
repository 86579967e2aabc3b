// What the service answered to a package, and what became of an event that was sent at once.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "analytics/group/client/WendrixLogger.h"
#include "analytics/group/contents/ServerContent.h"

namespace Farrowby {

struct ServerResponse {
    /// Published with a `ServerResponse` after each answer of success, on the main thread.
    static constexpr std::string_view EventDispatcherEventName = "wendrix_server_response";

    /// Whom the package was sent for.
    std::string userId;
    ServerContents contents;
    /// The types of the package's events.
    std::set<std::string> originClientEvents;
};

/// Takes any text. Nothing unless it is a JSON object; a content that cannot be read is logged and skipped.
std::optional<ServerContents> ReadResponseContents(std::string_view text, const WendrixLogger& logger);

enum class TransmitResponseError {
    None,
    FailedToParseResponseFromServer,
    FailedToTransmit,
    InvalidRequest,
    FailedToTransmitPendingUserId,
    FailedToCreateEventBeforeTransmitting,
};

struct TransmitResponse {
    TransmitResponseError error = TransmitResponseError::None;
    std::optional<ServerResponse> response;
};

/// Called on the main thread. May be empty.
using TransmitResponseCallback = std::function<void(const TransmitResponse&)>;

}  // namespace Farrowby
