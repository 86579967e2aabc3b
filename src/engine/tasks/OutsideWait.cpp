/*
 * Words the time-out warning that the header's templates share, its limit in seconds.
 */
#include "engine/tasks/OutsideWait.h"

namespace OutsideWait {

void LogSilence(const std::string& what, TimeSpan limit) {
    Log::Warning("{} did not answer within {} s; going on without it.", what, limit.TotalSeconds());
}

}  // namespace OutsideWait
