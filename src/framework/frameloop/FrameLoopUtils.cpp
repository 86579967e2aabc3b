#include "framework/frameloop/FrameLoopUtils.h"

#include <algorithm>
#include <stdexcept>

namespace TessoraCore::FrameLoop::FrameLoopUtils {

bool InsertSystem(std::string_view phase, FrameNode& loop, const FrameNode& node, std::size_t index) {
    if (loop.Kind != phase) return HandleSubSystemLoop(phase, loop, node, index);
    if (index > loop.Children.size()) throw std::out_of_range("The phase has no such place.");
    loop.Children.insert(loop.Children.begin() + static_cast<std::ptrdiff_t>(index), node);
    return true;
}

bool HandleSubSystemLoop(std::string_view phase, FrameNode& loop, const FrameNode& node, std::size_t index) {
    return std::ranges::any_of(loop.Children,
                               [&](FrameNode& child) { return InsertSystem(phase, child, node, index); });
}

}  // namespace TessoraCore::FrameLoop::FrameLoopUtils
