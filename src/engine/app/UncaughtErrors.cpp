/*
 * Counts, logs and then announces an error that a guard caught. The count is atomic because errors
 * may be reported from any thread.
 */
#include "engine/app/UncaughtErrors.h"

#include <atomic>

#include "base/Errors.h"
#include "base/Global.h"
#include "base/Log.h"

namespace {

struct ErrorState {
    std::atomic<int> Count = 0;
    Event<const std::string&> OnReported;
};

}  // namespace

void UncaughtErrors::Report(const std::exception_ptr& error) {
    ++Global<ErrorState>::Get().Count;
    Log::Exception(error);
    // Raised last, so a handler that reads Count() finds this error included.
    OnReported().Raise(MessageOf(error));
}

int UncaughtErrors::Count() {
    return Global<ErrorState>::Get().Count;
}

Event<const std::string&>& UncaughtErrors::OnReported() {
    return Global<ErrorState>::Get().OnReported;
}
