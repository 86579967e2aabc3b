// The reminder's clock.
#pragma once

#include "base/time/DateTime.h"
#include "engine/time/Clock.h"

namespace Tessora::Modules::PersonalizedAdsReminder::TimeProviders {

class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;

    /// In local time.
    virtual DateTime Now() const = 0;
};

class SystemDateTimeProvider final : public IDateTimeProvider {
public:
    DateTime Now() const override { return Clock::LocalNow(); }
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder::TimeProviders
