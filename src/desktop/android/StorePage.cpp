/*
 * Opens no store: it records the package in the journal, then tells the user in a dialog what a
 * phone would show.
 */
#include "desktop/android/StorePage.h"

#include <fmt/format.h>

void Desktop::ShowStorePage(const Device& device, std::string_view package) {
    device.Journal.Record("store", "open_page", {{"package", package}});
    device.Dialogs.Show({
        .Title = "App store",
        .Message = fmt::format("A phone would now show the store's page for {}.", package),
        .Footnote = KeptInJournal,
        .Buttons = {{"OK"}},
    });
}
