// A clock that a schedule counts its days on, and that a test or a tester can replace.
#pragma once

#include "base/time/DateTime.h"
#include "engine/time/Clock.h"

namespace Tessora::Modules::PersonalizedAdsReminder::TimeProviders {

class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;

    /// In the kind of time that the provider states.
    virtual DateTime Now() const = 0;
};

/// In local time, which the reminder counts in.
class SystemDateTimeProvider final : public IDateTimeProvider {
public:
    DateTime Now() const override { return Clock::LocalNow(); }
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder::TimeProviders
