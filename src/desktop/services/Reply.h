// How a profile tells a stand-in to treat one kind of request.
#pragma once

#include <stdexcept>
#include <stop_token>

#include "base/Describe.h"
#include "base/time/TimeSpan.h"
#include "engine/tasks/Task.h"

namespace Desktop {

/// The failure of an outside service.
class ServiceError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

enum class ReplyKind { Success, Failure, Silence };
BOOST_DESCRIBE_ENUM(ReplyKind, Success, Failure, Silence)

struct Reply {
    TimeSpan Delay() const { return TimeSpan::FromMilliseconds(DelayMilliseconds); }

    ReplyKind Kind = ReplyKind::Success;
    int DelayMilliseconds = 0;
};
BOOST_DESCRIBE_STRUCT(Reply, (), (Kind, DelayMilliseconds))

inline constexpr const char* OfflineReason = "The device is offline.";
inline constexpr const char* ScriptedFailureReason = "The device's profile makes this request fail.";

bool IsOffline();

/// Ends after the reply's delay, with ServiceError for a failure, and never for silence; or with OperationCancelled
/// once the token is cancelled.
Task<> Await(Reply reply, std::stop_token token = {});
/// The same for a request that goes to a server, and so also fails while the device is offline.
Task<> AwaitServer(Reply reply);

}  // namespace Desktop
