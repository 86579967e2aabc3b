// Edits the tree of a frame's steps.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/app/FrameLoop.h"

namespace TessoraCore::FrameLoop::FrameLoopUtils {

/// Inserts `node` among the children of the first node of that phase, depth first. False when there is none.
bool InsertSystem(std::string_view phase, FrameNode& loop, const FrameNode& node, std::size_t index);

/// The same, below `loop` only.
bool HandleSubSystemLoop(std::string_view phase, FrameNode& loop, const FrameNode& node, std::size_t index);

}  // namespace TessoraCore::FrameLoop::FrameLoopUtils
