// The clocks on which the update schedule can count its days, all in UTC.
#pragma once

#include "base/time/DateTime.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Wait.h"
#include "engine/time/Clock.h"
#include "privacy/reminder/DateTimeProvider.h"

namespace Tessora::Modules::InAppUpdates::TimeProviders {

using PersonalizedAdsReminder::TimeProviders::IDateTimeProvider;

class SystemDateTimeProvider final : public IDateTimeProvider {
public:
    DateTime Now() const override { return Clock::UtcNow(); }
};

/// Gains a day every five seconds, so that a tester can watch the schedule run.
class GraduallyIncreasingTimeProvider final : public IDateTimeProvider {
public:
    GraduallyIncreasingTimeProvider() { _tasks.Start(ForwardTimeEverySeconds(5)); }

    DateTime Now() const override { return _now; }

private:
    Task<> ForwardTimeEverySeconds(int seconds) {
        for (;;) {
            co_await Delay(TimeSpan::FromSeconds(seconds));
            _now = _now.AddDays(1);
        }
    }

    DateTime _now = Clock::UtcNow();
    TaskScope _tasks;
};

}  // namespace Tessora::Modules::InAppUpdates::TimeProviders
