// The steps of a frame, as a tree that the app may extend.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A node's own step runs before its children's.
struct FrameNode {
    std::string Kind;
    std::function<void()> Step;
    std::vector<FrameNode> Children;
};

/// The kinds of the root's children, in the order in which they run.
namespace FramePhase {
inline constexpr std::string_view EarlyUpdate = "EarlyUpdate";
/// Runs once for each 0.02 s of game time, so not in every frame.
inline constexpr std::string_view FixedUpdate = "FixedUpdate";
inline constexpr std::string_view Update = "Update";
inline constexpr std::string_view LateUpdate = "LateUpdate";
inline constexpr std::string_view PostLateUpdate = "PostLateUpdate";
}  // namespace FramePhase

class FrameLoop {
public:
    static FrameNode Current();
    /// Takes over from the next frame.
    static void Install(FrameNode root);

private:
    friend class Engine;

    static void RunFrame();
};
