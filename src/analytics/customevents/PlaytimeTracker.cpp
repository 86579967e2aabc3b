/*
 * Adds up focused frame time and reports it in blocks of five seconds.
 */
#include "analytics/customevents/PlaytimeTracker.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/time/Time.h"

namespace Tessora::CustomEvents {

void PlaytimeTracker::OnFrame() {
    if (!Application::HasFocus()) return;
    _playtimeInSeconds += std::min(Time::UnscaledDelta(), LimitDeltaTime);
    if (_playtimeInSeconds < PlaytimeSendIntervalInSeconds) return;
    // The rest carries over: 5.3 leaves 0.3. A frame adds at most 1, so one subtraction is enough.
    _playtimeInSeconds -= PlaytimeSendIntervalInSeconds;
    if (_increasePlaytime) _increasePlaytime(PlaytimeSendIntervalInSeconds);
}

}  // namespace Tessora::CustomEvents
