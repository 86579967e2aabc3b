// The messages that several parts of the app exchange and no one module owns.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "base/Describe.h"
#include "framework/bus/MessageType.h"

namespace TessoraCore::Mediator {

struct FooterHeightChanged : IHistoryTracked {
    explicit FooterHeightChanged(int newHeight) : NewHeight(newHeight) {}

    int NewHeight;  ///< In pixels.
};
BOOST_DESCRIBE_STRUCT(FooterHeightChanged, (), (NewHeight))

/// The footer banner has been shown: the state that it reached, and where it sits.
struct FooterToggled : IHistoryTracked {
    enum class FooterState { Hide, Show };
    BOOST_DESCRIBE_NESTED_ENUM(FooterState, Hide, Show)

    enum class FooterPosition { Bottom, Top };
    BOOST_DESCRIBE_NESTED_ENUM(FooterPosition, Bottom, Top)

    FooterToggled(FooterState state, FooterPosition position) : State(state), Position(position) {}

    FooterState State;
    FooterPosition Position;
};
BOOST_DESCRIBE_STRUCT(FooterToggled, (), (State, Position))

struct SoundStateChanged : IHistoryTracked {
    explicit SoundStateChanged(bool isOn) : IsOn(isOn) {}

    bool IsOn;
};
BOOST_DESCRIBE_STRUCT(SoundStateChanged, (), (IsOn))

struct OpenMiniStorePanel {
    std::string CrossPromoLocation;  ///< The place in the app that asks.
};

struct OpenMoreGamesPanel {};

/// One breadcrumb for the crash reporter.
struct LogCrashlytics : IHistoryTracked {
    explicit LogCrashlytics(std::string message) : Message(std::move(message)) {}

    std::string Message;
};
BOOST_DESCRIBE_STRUCT(LogCrashlytics, (), (Message))

/// A handled error for the crash reporter.
struct LogException : IHistoryTracked {
    explicit LogException(std::exception_ptr exception) : Exception(std::move(exception)) {}

    std::exception_ptr Exception;
};
BOOST_DESCRIBE_STRUCT(LogException, (), (Exception))

/// An answer to `RequestAll` while the account is being deleted: what to show meanwhile.
struct DeleteAccountRequest {
    std::string LocalizedLoadingMessage;  ///< A localization key.
    std::string FallbackLoadingMessage;
};

}  // namespace TessoraCore::Mediator
