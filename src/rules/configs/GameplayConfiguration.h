// How the table marks a card that cannot be played.
#pragma once

#include "base/Color.h"
#include "base/Describe.h"

namespace EuchreGame {
namespace Configs {

struct GameplayConfiguration {
    Color AmountOfBlackWhenCardDisabled = Color::Clear();
};
BOOST_DESCRIBE_STRUCT(GameplayConfiguration, (), (AmountOfBlackWhenCardDisabled))

}  // namespace Configs

using Configs::GameplayConfiguration;

}  // namespace EuchreGame
