// What cross promotion asks of the attribution service.
#pragma once

#include <string>
#include <utility>

#include "base/Describe.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace TessoraCore::AppsFlyer {

struct CrossPromoMessage : TessoraCore::Analytics::IAnalyticsEvent {
    CrossPromoMessage(std::string appId, std::string campaign, std::string groupId, std::string openFrom)
        : AppID(std::move(appId)),
          Campaign(std::move(campaign)),
          OpenFrom(std::move(openFrom)),
          GroupId(std::move(groupId)) {}

    std::string AppID;
    std::string Campaign;
    std::string OpenFrom;  ///< The place in the app; may be empty.
    std::string GroupId;
};
BOOST_DESCRIBE_STRUCT(CrossPromoMessage, (), (AppID, Campaign, OpenFrom, GroupId))

/// A promoted app has been shown.
struct RecordCrossPromoImpression : CrossPromoMessage {
    using CrossPromoMessage::CrossPromoMessage;
};
BOOST_DESCRIBE_STRUCT(RecordCrossPromoImpression, (CrossPromoMessage), ())

/// Attributes a tap on a promoted app, and opens its store page.
struct CrossPromoStoreEvent : CrossPromoMessage {
    using CrossPromoMessage::CrossPromoMessage;
};
BOOST_DESCRIBE_STRUCT(CrossPromoStoreEvent, (CrossPromoMessage), ())

}  // namespace TessoraCore::AppsFlyer
