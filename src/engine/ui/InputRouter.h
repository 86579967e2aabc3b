// Hands each frame's input to the components that it is meant for.
#pragma once

namespace InputRouter {

/// How far a finger goes, in density-independent pixels, before it drags.
inline constexpr float DragThreshold = 8;

void RouteFrame();

}  // namespace InputRouter
