// Posting text to another machine.
#pragma once

#include <stdexcept>
#include <string>

#include "base/OrderedMap.h"
#include "base/time/TimeSpan.h"

namespace Platform {

struct HttpsRequest {
    /// Whom the request is for, in a word or two that hold no secret.
    std::string Service;
    /// Empty while the service has no host: the device then keeps the body, and answers in the service's place.
    std::string Url;
    OrderedMap<std::string, std::string> Headers;
    /// Sent as plain text in UTF-8.
    std::string Body;
};

struct HttpsResponse {
    int Status = 0;
    std::string Body;
    /// The body is only the beginning of an answer that was too long to read whole. The status still holds.
    bool IsBodyCut = false;
};

/// A request that got no answer. The text names no host.
class HttpsError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The host's name did not resolve, or nothing took the connection.
class HostUnreachable : public HttpsError {
public:
    using HttpsError::HttpsError;
};

/// The answer had not come by the end of the time that the request may take.
class AnswerTooLate : public HttpsError {
public:
    AnswerTooLate(const std::string& text, TimeSpan limit) : HttpsError(text), Limit(limit) {}

    TimeSpan Limit;
};

class IHttpsClient {
public:
    /// How long a request may take, from its start to the end of the answer. Its caller waits no longer for it.
    static constexpr TimeSpan TransferLimit = TimeSpan::FromSeconds(30);

    virtual ~IHttpsClient() = default;

    /// Blocks, so call it from a worker's job. Verifies the host's certificate and follows no redirect. Throws
    /// HttpsError, also when the app quits meanwhile, and AnswerTooLate when the answer takes too long.
    virtual HttpsResponse Post(const HttpsRequest& request) = 0;
};

}  // namespace Platform
