// The fixture of tests that need the phone: the engine, with every stand-in installed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/Json.h"
#include "desktop/Phone.h"
#include "support/EngineTest.h"

/// The phone is a US one in English. To test on another, change `Profile` in the fixture's constructor, or in the test
/// and then `Restart`.
class DesktopTest : public EngineTest {
protected:
    DesktopTest() { UseDevice("phone"); }

    /// Makes `Profile` one of the shipped profiles.
    void UseDevice(const std::string& name);
    /// Replaces the settings, for the next `Restart`.
    void WriteSettings(const Json& settings) const;

    const Desktop::Device& Device() const;

    /// A service's entries in the journal, the oldest first. An empty name gives those of all services.
    std::vector<Json> JournalOf(std::string_view service = {}) const;
    /// The details of each such call.
    std::vector<Json> Journalled(std::string_view service, std::string_view call) const;

    void OnEngineStarting() override;
    void OnEngineStarted() override;
    void OnEngineStopped() override;

    Desktop::DeviceProfile Profile;

private:
    std::optional<Desktop::Phone> _phone;
};
