// The fixture of end-to-end tests: the real app on the phone, played through the driver.
#pragma once

#include <optional>
#include <string_view>

#include "app/App.h"
#include "drive/Driver.h"
#include "support/DesktopTest.h"

/// The app is not launched until the test says so, which leaves room to prepare its preferences and files.
class AppTest : public DesktopTest {
protected:
    void Launch(App::Catalogues catalogues = App::ShippedCatalogues());
    /// Quits, and launches again on the same data folder with the present `Profile`.
    void Relaunch();

    /// Runs commands of the driver, one a line, and gives the last answer. Throws at one that fails.
    Json Do(std::string_view commands);

    void OnEngineStopped() override;

    /// When false, `Launch` first stores the acceptance of the terms, so that the game starts without asking.
    bool AsksForConsent = false;

private:
    std::optional<Drive::Driver> _driver;
};
