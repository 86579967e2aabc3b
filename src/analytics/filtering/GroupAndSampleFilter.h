// What an analytics provider asks before it sends a message.
#pragma once

#include <concepts>

#include "analytics/filtering/GroupFiltering.h"
#include "analytics/filtering/SampleFiltering.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace TessoraCore::Analytics {

// Joins the sampling and group filters into one answer for a message of any type. It keeps
// references only, so both filters must outlive it.
class GroupAndSampleFilter {
public:
    GroupAndSampleFilter(SampleFiltering& sampleFilter, GroupFiltering& groupFilter)
        : _sampleFilter(sampleFilter), _groupFilter(groupFilter) {}

    template <class T>
    bool PassesSamplingFilter([[maybe_unused]] const T& message) const {
        // A device within the sample sends everything, so the type of the message matters only
        // outside it.
        if (_sampleFilter.ShouldSendSampledEvents()) return true;
        // An AnalyticsEvent carries its own flag, while other messages count as sampled by
        // deriving from ISampledEvent.
        if constexpr (std::same_as<T, AnalyticsEvent>) {
            return !message.IsSampled;
        } else {
            return !std::derived_from<T, ISampledEvent>;
        }
    }

    template <class T>
    bool IsGroupAllowed([[maybe_unused]] const T& message) const {
        // Types without a group are settled at compile time and always pass.
        if constexpr (IGroupedEvent<T>) {
            return _groupFilter.ShouldSend(message.GroupId);
        } else {
            return true;
        }
    }

    template <class T>
    bool ShouldFilterOut(const T& message) const {
        // A message must pass both filters; failing either one holds it back.
        return !(PassesSamplingFilter(message) && IsGroupAllowed(message));
    }

    /// Whether the event is addressed to that provider, and may be sent.
    bool ShouldSendTo(TargetProviders provider, const AnalyticsEvent& event) const {
        return HasFlag(event.TargetProviders, provider) && !ShouldFilterOut(event);
    }

private:
    const SampleFiltering& _sampleFilter;
    const GroupFiltering& _groupFilter;
};

}  // namespace TessoraCore::Analytics
