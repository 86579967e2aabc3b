// The platform's own way of asking for a rating.
#pragma once

#include "base/Event.h"

namespace Tessora::Modules::AppRating {

class IAppRatingPopup {
public:
    virtual ~IAppRatingPopup() = default;

    virtual void ShowRatingPopup() = 0;
};

/// A popup that reports the player's answer, on any thread.
class IAppRatingCustomPopup : public IAppRatingPopup {
public:
    Event<> OnRated;
    Event<> OnNeverRemind;
    Event<> OnRemindMeLater;
};

}  // namespace Tessora::Modules::AppRating
