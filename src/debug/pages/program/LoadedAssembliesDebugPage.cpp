/*
 * Lists the program's libraries under a filter chosen in a dropdown. BuildPage makes one option
 * per row of the filter table, and ShowList takes the chosen index straight back into that table
 * and replaces the text on the page.
 */
#include "debug/pages/program/LoadedAssembliesDebugPage.h"

#include <string_view>
#include <vector>

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "debug/program/LoadedCode.h"

namespace TessoraCore::DebugSystem::Pages {
namespace {

using LoadedCode::EngineName;
using LoadedCode::MakerName;

struct Filter {
    std::string_view Label;
    bool (*Keeps)(std::string_view library);
};

bool IsEngines(std::string_view library) {
    return ContainsIgnoreCase(library, EngineName);
}

bool IsMakers(std::string_view library) {
    return ContainsIgnoreCase(library, MakerName);
}

// The position of a row is its option number, so row 0 is the list shown first.
constexpr Filter Filters[] = {
    {"None", [](std::string_view) { return true; }},
    {EngineName, IsEngines},
    {MakerName, IsMakers},
    {"Everything Except other filters", [](std::string_view name) { return !IsEngines(name) && !IsMakers(name); }},
};

}  // namespace

void LoadedAssembliesDebugPage::BuildPage() {
    std::vector<std::string> options;
    for (const Filter& filter : Filters) options.emplace_back(filter.Label);
    AddText("Filters", "");
    AddDropdown(options, {this, &LoadedAssembliesDebugPage::ShowList});
    ShowList(0);
}

void LoadedAssembliesDebugPage::ShowList(int option) {
    std::string lines;
    int number = 0;
    for (const std::string& library : LoadedCode::Libraries()) {
        // Counts only the libraries that are kept, so the numbers run from 0 without gaps under
        // every filter.
        if (Filters[option].Keeps(library)) lines += Format("{0}. {1}\n", number++, library);
    }
    // The old list goes before the new one is added, or each choice would leave another list on
    // the page.
    RemoveItem(_assemblies);
    _assemblies = AddLongText("Assemblies", lines);
}

}  // namespace TessoraCore::DebugSystem::Pages
