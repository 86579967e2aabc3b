// Keys of the game's localized texts.
#pragma once

#include <string>

#include "base/Describe.h"
#include "core/localization/LocalizationController.h"

/// A member's name is its key.
enum class StringIds { new_game = 10, settings = 26, YourTurn = 118 };
BOOST_DESCRIBE_ENUM(StringIds, new_game, settings, YourTurn)

namespace StringIdsHelper {

inline std::string L(StringIds id) {
    return Trelvok::Localization::Core::LocalizationController::Get(id);
}

}  // namespace StringIdsHelper
