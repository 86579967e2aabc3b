// How the rating plug-in answers. The events are raised on a Java thread: a subscriber changes threads by itself.
#pragma once

#include "base/Event.h"
#include "platform/java/JavaProxy.h"

namespace Tessora::Modules::NativePlugins::Android::Rating {

struct OnRatingChangedEventArgs {
    int Rating = 0;
};

struct OnPositiveClickedEventArgs {
    int Rating = 0;
};

struct OnRatingErrorEventArgs {
    int ReviewErrorCode = 0;
};

/// A dialog ends with exactly one of the four clicks.
class RatingDialogListener final : public Platform::JavaProxy {
public:
    RatingDialogListener();

    Event<const OnRatingChangedEventArgs&> OnRatingChanged;
    Event<> OnNegativeClicked;
    Event<> OnNeutralClicked;
    Event<const OnPositiveClickedEventArgs&> OnPositiveClicked;
    Event<> OnCancelClicked;
};

class ReviewFlowListener final : public Platform::JavaProxy {
public:
    ReviewFlowListener();

    Event<> OnRatingFinished;
    Event<const OnRatingErrorEventArgs&> OnRatingError;
    Event<> OnNoAppStoreInstalled;
};

}  // namespace Tessora::Modules::NativePlugins::Android::Rating
