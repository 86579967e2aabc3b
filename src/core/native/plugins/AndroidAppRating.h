// The bridge to the Java plug-in that shows the star-rating dialog and starts the store's review flow.
#pragma once

#include <memory>
#include <string_view>

#include "core/native/plugins/RatingListeners.h"

namespace Tessora::Modules::NativePlugins::Android::Rating {

/// The plug-in keeps a listener alive until it has answered.
class AndroidAppRating {
public:
    static void ShowReviewFlow(const std::shared_ptr<ReviewFlowListener>& reviewFlowListener);
    static void ShowRatingDialog(std::string_view title, std::string_view message, std::string_view positiveButtonText,
                                 std::string_view negativeButtonText, std::string_view neutralButtonText,
                                 const std::shared_ptr<RatingDialogListener>& ratingDialogListener);
    static void CloseRatingDialog();
};

}  // namespace Tessora::Modules::NativePlugins::Android::Rating
