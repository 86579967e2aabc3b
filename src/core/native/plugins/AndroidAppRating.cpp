#include "core/native/plugins/AndroidAppRating.h"

#include "core/native/plugins/Utils.h"
#include "core/native/utils/NativeAndroid.h"
#include "platform/java/Java.h"

namespace Tessora::Modules::NativePlugins::Android::Rating {
namespace {

using TessoraCore::Utilities::Android::NativeAndroid;

Platform::JavaObject Plugin() {
    return Platform::KeptInstance(Utils::NativeRatingClassName);
}

}  // namespace

void AndroidAppRating::ShowReviewFlow(const std::shared_ptr<ReviewFlowListener>& reviewFlowListener) {
    Plugin().Call("launchReviewFlow", NativeAndroid::CurrentActivity(), reviewFlowListener);
}

void AndroidAppRating::ShowRatingDialog(std::string_view title, std::string_view message,
                                        std::string_view positiveButtonText, std::string_view negativeButtonText,
                                        std::string_view neutralButtonText,
                                        const std::shared_ptr<RatingDialogListener>& ratingDialogListener) {
    Plugin().Call("showRatingDialog", NativeAndroid::CurrentActivity(), title, message, positiveButtonText,
                  negativeButtonText, neutralButtonText, ratingDialogListener);
}

void AndroidAppRating::CloseRatingDialog() {
    Plugin().Call("closeRatingDialog");
}

}  // namespace Tessora::Modules::NativePlugins::Android::Rating
