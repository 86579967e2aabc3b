// Hears from the Java side, on a thread of its own, how a share to Facebook has ended.
#pragma once

#include <string>

#include "base/Event.h"
#include "platform/java/JavaProxy.h"

namespace Tessora::Modules::NativeSharing::Android {

class FacebookSharingListener final : public Platform::JavaProxy {
public:
    FacebookSharingListener() : JavaProxy("com.trelvok.android.nativesharing.IFacebookSharingListener") {
        RaiseOnCall("onSuccess", OnSuccess);
        RaiseOnCall("onCancel", OnCancel);
        RaiseOnCall("onError", OnError);
    }

    /// Carries the post's id.
    Event<const std::string&> OnSuccess;
    Event<> OnCancel;
    /// Carries the error's text.
    Event<const std::string&> OnError;
};

}  // namespace Tessora::Modules::NativeSharing::Android
