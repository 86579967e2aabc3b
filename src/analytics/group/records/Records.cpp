/*
 * Converts level numbers to indexes and gives the init event its platform.
 */
#include "analytics/group/records/Records.h"

#include <limits>
#include <utility>

#include "analytics/group/records/WendrixDefaults.h"
#include "base/Maths.h"

namespace Farrowby::WendrixEvents {

// 3.9 becomes 3; positive infinity is caught first because no int can hold it.
int ToLevelIndex(float level) {
    return level == std::numeric_limits<float>::infinity() ? std::numeric_limits<int>::min() : TruncateToInt(level);
}

void Init::Fill(std::function<void()> continuation) {
    Platform.SetIfUnset(WendrixDefaults::Platform());
    Record::Fill(std::move(continuation));
}

}  // namespace Farrowby::WendrixEvents
