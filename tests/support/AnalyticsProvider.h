// The analytics provider's start as the bus sees it, for the modules that wait for it to listen.
#pragma once

#include <memory>
#include <vector>

#include "framework/bus/IMediator.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/contracts/firebase/FirebaseResponses.h"

/// Says that the provider listens, with nothing behind it.
inline void AnnounceAnalyticsProvider(TessoraCore::Mediator::IMediator& bus) {
    using TessoraCore::Firebase::FirebaseProviderReady;
    bus.RegisterResponse<FirebaseProviderReady>([] { return FirebaseProviderReady(); });
}

/// Starts as the provider does: reads what the bus still keeps, listens, and then says that it listens. Returns every
/// event that it has heard, for `TakeLines`.
inline std::shared_ptr<std::vector<TessoraCore::Analytics::AnalyticsEvent>> StartAnalyticsProvider(
    TessoraCore::Mediator::IMediator& bus) {
    using TessoraCore::Analytics::AnalyticsEvent;
    const auto heard = std::make_shared<std::vector<AnalyticsEvent>>();
    TessoraCore::Mediator::MediatorExtensions::ReadHistoryAndListen(
        bus, [heard](const AnalyticsEvent& event) { heard->push_back(event); });
    AnnounceAnalyticsProvider(bus);
    return heard;
}
