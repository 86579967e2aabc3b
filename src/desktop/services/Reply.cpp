/*
 * Turns a scripted reply into a wait that ends normally or with ServiceError; requests to a server
 * first have to find the device online.
 */
#include "desktop/services/Reply.h"

#include "engine/app/Application.h"
#include "engine/tasks/Wait.h"

namespace Desktop {

bool IsOffline() {
    return Application::Reachability() == NetworkReachability::NotReachable;
}

Task<> Await(Reply reply, std::stop_token token) {
    if (reply.Kind == ReplyKind::Silence) co_await WaitUntil([] { return false; }, token);
    if (reply.DelayMilliseconds > 0) co_await Delay(reply.Delay(), token);
    if (reply.Kind == ReplyKind::Failure) throw ServiceError(ScriptedFailureReason);
}

Task<> AwaitServer(Reply reply) {
    co_await NextFrame();
    // Asked once, before the delay: a connection lost during the wait does not fail the request.
    if (IsOffline()) throw ServiceError(OfflineReason);
    co_await Await(reply);
}

}  // namespace Desktop
