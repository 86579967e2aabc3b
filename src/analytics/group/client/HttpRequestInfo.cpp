#include "analytics/group/client/HttpRequestInfo.h"

#include <atomic>
#include <cstdint>
#include <limits>

#include "analytics/group/client/Wendrix.h"
#include "analytics/group/core/EventDispatcher.h"
#include "base/Global.h"
#include "platform/Platform.h"

namespace Farrowby {
namespace {

struct LastId {
    std::atomic<std::int64_t> Value = std::numeric_limits<std::int64_t>::min();
};

}  // namespace

std::string WendrixAtomicCounter::GetAtomicId() {
    return std::to_string(++Global<LastId>::Get().Value);
}

Platform::HttpsResponse PostAndPublish(const Platform::HttpsRequest& request) {
    auto& httpClient = Platform::Get<Platform::IHttpsClient>();
    if (!Wendrix::Instance().ShouldPublishHttpRequestInfo()) return httpClient.Post(request);

    const std::string id = WendrixAtomicCounter::GetAtomicId();
    Core::EventDispatcher::GlobalInstance().Publish("NetworkRequestStart", id);
    HttpRequestResponse outcome{.url = request.Url};
    try {
        outcome.responseMessage = httpClient.Post(request);
    } catch (const Platform::HttpsError&) {
        outcome.exception = std::current_exception();
    }
    Core::EventDispatcher::GlobalInstance().Publish("NetworkRequestEnd", outcome, id);
    if (outcome.exception) std::rethrow_exception(outcome.exception);
    return *outcome.responseMessage;
}

}  // namespace Farrowby
