// What the rows of a developer page have in common.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace TessoraCore::DebugSystem::Controls {

/// The pages' own layout unit is a pixel of a typical phone.
inline constexpr float UnitsPerDp = 2.5f;

using TextSource = std::function<std::string()>;

/// A control is added to an object that lines up its children, and its `Setup` makes its parts there.
class Control : public Component {};

class IRefreshableControl {
public:
    virtual void Refresh() = 0;

protected:
    ~IRefreshableControl() = default;
};

}  // namespace TessoraCore::DebugSystem::Controls
