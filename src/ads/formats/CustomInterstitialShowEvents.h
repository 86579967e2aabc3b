// Counts named events, so that an interstitial comes with every N-th of them.
#pragma once

#include <string>
#include <string_view>

#include "ads/configuration/InterstitialPacing.h"
#include "base/Counts.h"
#include "base/Describe.h"
#include "framework/bus/IMediator.h"

namespace Tessora::Modules::Advertisement::Events {

class CustomInterstitialShowEvents {
public:
    using EventCounts = TessoraCore::Ads::EventCounts;

    static constexpr std::string_view DataKey = "CustomInterstitialShowEvents";

    /// Starts from the stored counts. A damaged record is reported, and counts as none.
    CustomInterstitialShowEvents(EventCounts targetEventCounters, TessoraCore::Mediator::IMediator& mediator);

    /// True when this occurrence is the N-th; never for a name without an N. The count is stored, cleared after the
    /// N-th, so what it allows waits until it is on disk (`PreferenceStore::Kept`).
    bool RegisterEvent(const std::string& eventName);

    void Save() const;

    const EventCounts TargetEventCounters;

private:
    /// A count that cannot be is left out, and starts again from none.
    struct StoredCounts : EventCounts {
        static bool Accepts(const std::string& /*name*/, int count) { return IsSoundCount(count); }
    };

    struct Data {
        StoredCounts EventCounters;

        BOOST_DESCRIBE_CLASS(Data, (), (EventCounters), (), ())
    };

    Data _cache;
};

}  // namespace Tessora::Modules::Advertisement::Events
