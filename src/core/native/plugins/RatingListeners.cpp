#include "core/native/plugins/RatingListeners.h"

#include "core/native/plugins/Utils.h"

namespace Tessora::Modules::NativePlugins::Android::Rating {

RatingDialogListener::RatingDialogListener() : JavaProxy(Utils::RatingDialogListenerInterfaceName) {
    OnCall("onRatingChanged", [this](int rating) { OnRatingChanged.Raise({rating}); });
    RaiseOnCall("onNegativeClicked", OnNegativeClicked);
    RaiseOnCall("onNeutralClicked", OnNeutralClicked);
    OnCall("onPositiveClicked", [this](int rating) { OnPositiveClicked.Raise({rating}); });
    RaiseOnCall("onCancelClicked", OnCancelClicked);
}

ReviewFlowListener::ReviewFlowListener() : JavaProxy(Utils::ReviewFlowListenerInterfaceName) {
    RaiseOnCall("onRatingFinished", OnRatingFinished);
    OnCall("onRatingError", [this](int errorCode) { OnRatingError.Raise({errorCode}); });
    RaiseOnCall("onNoAppStoreInstalled", OnNoAppStoreInstalled);
}

}  // namespace Tessora::Modules::NativePlugins::Android::Rating
