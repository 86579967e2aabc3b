/*
 * Starts the game: main describes the program to RunProgram, which reads the command line and
 * hands the resulting plan to Play.
 */
#include <cstdlib>
#include <utility>

#include "app/App.h"
#include "app/CommandLine.h"
#include "desktop/Phone.h"
#include "engine/window/Window.h"

namespace {

int Play(App::LaunchPlan plan) {
    Window window(plan.Options.App.ProductName);  // first: without a display, no data folder is made
    Desktop::Phone phone(std::move(plan.Profile), plan.DataFolder);
    // Completes the options, so it must come before the engine takes them.
    phone.Describe(plan.Options);

    // The options are moved away here; nothing below may read them from the plan.
    Engine engine(std::move(plan.Options));
    phone.SwitchOn();
    engine.Launch(App::Define());
    window.Run(engine);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const App::Program euchre{
        .Name = "euchre",
        .Description =
            "Euchre with a computer partner, against two computer players. The mouse is your finger and Esc is Back.",
        .Run = Play,
    };
    return App::RunProgram(euchre, argc, argv);
}
