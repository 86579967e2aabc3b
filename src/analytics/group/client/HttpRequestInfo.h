// The one way in which the client and its health metrics reach the network, and what they tell of it.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "platform/IHttpsClient.h"

namespace Farrowby {

struct HttpRequestResponse {
    /// Holds the API key.
    std::string url;
    std::string method = "POST";
    std::optional<Platform::HttpsResponse> responseMessage;
    std::exception_ptr exception;
};

namespace WendrixAtomicCounter {

/// A new id each time, counting up from the smallest 64-bit number. From any thread.
std::string GetAtomicId();

}  // namespace WendrixAtomicCounter

/// While the client's `ShouldPublishHttpRequestInfo` is on, publishes "NetworkRequestStart" with an id before the
/// request, and "NetworkRequestEnd" with an `HttpRequestResponse` and that id after it.
Platform::HttpsResponse PostAndPublish(const Platform::HttpsRequest& request);

}  // namespace Farrowby
