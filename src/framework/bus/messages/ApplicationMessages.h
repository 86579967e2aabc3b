// What happens to the app as a whole, as messages.
#pragma once

#include "base/Describe.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "framework/bus/MessageType.h"

namespace TessoraCore::GlobalEvents {

struct OnApplicationFocus : Mediator::IHistoryTracked {
    explicit OnApplicationFocus(bool hasFocus) : HasFocus(hasFocus) {}

    bool HasFocus;
};
BOOST_DESCRIBE_STRUCT(OnApplicationFocus, (), (HasFocus))

struct OnApplicationPause : Mediator::IHistoryTracked {
    explicit OnApplicationPause(bool isPaused) : IsPaused(isPaused) {}

    bool IsPaused;
};
BOOST_DESCRIBE_STRUCT(OnApplicationPause, (), (IsPaused))

struct OnApplicationQuit {};

struct OnOrientationChanged : Mediator::IHistoryTracked {
    explicit OnOrientationChanged(ScreenOrientation orientation) : Orientation(orientation) {}

    ScreenOrientation Orientation;
};
BOOST_DESCRIBE_STRUCT(OnOrientationChanged, (), (Orientation))

/// Sent when the app gains the focus, if the reachability is not the one last reported.
struct OnNetworkReachabilityChanged : Mediator::IHistoryTracked {
    explicit OnNetworkReachabilityChanged(NetworkReachability reachability) : Reachability(reachability) {}

    NetworkReachability Reachability;
};
BOOST_DESCRIBE_STRUCT(OnNetworkReachabilityChanged, (), (Reachability))

}  // namespace TessoraCore::GlobalEvents

namespace TessoraCore::Initialization {

/// The privacy questions are settled. Sent once; from then on a `Request` for it is answered.
struct CanProceedToGameplay : Mediator::IHistoryTracked {};

}  // namespace TessoraCore::Initialization
