// The fixture of every test that needs frames: an engine on a stepped clock, with a data folder of its own.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Log.h"
#include "drive/Player.h"
#include "engine/app/Engine.h"
#include "support/TemporaryFolder.h"

/// The engine is running when the test begins. The test fails on any error that reaches the frame loop, unless it has
/// taken that error with `TakeUncaught`.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void SetUp() override { Restart(); }
    void TearDown() override;

    /// Quits, and starts a new engine from `Options` on the same data folder, at the time of day that the old one had.
    void Restart();
    void Quit();
    Engine& Running() { return _engine.value(); }

    /// Called for each new engine: to settle its options, to install what a fixture's tests share, and once it is gone.
    virtual void OnEngineStarting() {}
    virtual void OnEngineStarted() {}
    virtual void OnEngineStopped() {}

    void RunFrames(int count = 1);
    /// Unscaled seconds, in frames of a sixtieth.
    void RunFor(double seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    /// As `Drive::Player` does them.
    void Tap(std::string_view textOrName) { Drive::Player(Running()).Tap(textOrName); }
    void TapAt(Vec2 position) { Drive::Player(Running()).TapAt(position); }
    void Drag(Vec2 from, Vec2 to) { Drive::Player(Running()).Drag(from, to); }
    void Type(std::string text) { Drive::Player(Running()).Type(std::move(text)); }
    void PressKey(Key key) { Drive::Player(Running()).PressKey(key); }
    static bool IsVisible(std::string_view textOrName) { return Drive::Player::IsVisible(textOrName); }
    static bool CanTap(std::string_view textOrName) { return Drive::Player::CanTap(textOrName); }

    /// The lines logged at a level since the test began.
    std::vector<std::string> Logged(LogLevel level) const;
    std::vector<std::string> TakeUncaught();

    TemporaryFolder Folder;
    EngineOptions Options;

private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _log;
    std::vector<std::string> _uncaught;
    std::optional<Engine> _engine;
};
