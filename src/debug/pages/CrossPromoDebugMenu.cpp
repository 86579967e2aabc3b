#include "debug/pages/CrossPromoDebugMenu.h"

#include <optional>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "base/Log.h"
#include "base/json/Serialization.h"
#include "base/text/Format.h"
#include "core/native/DeviceApps.h"
#include "core/utilities/text/ColorUtilities.h"
#include "core/utilities/text/UiUtilities.h"
#include "engagement/promotion/ministore/UiMiniStoreIconsPanel.h"

namespace Tessora::Modules::CrossPromotion {

using TessoraCore::Utilities::ColorUtilities::ToGreen;
using TessoraCore::Utilities::ColorUtilities::ToYellow;
using TessoraCore::Utilities::UiUtilities::Bold;

namespace {

constexpr const char* CrossPromoLocationName = "CpDebugMenu";
constexpr const char* Rule = "--------------------";
/// The module has logged why.
constexpr std::string_view NoProvider = "none, it failed to start";

void OpenMiniStore() {
    // There is none until the game scene has been built.
    const auto store = Ui::MoreGamesMiniStore::UiMiniStoreIconsPanel::Instance();
    if (store) store->Open(CrossPromoLocationName, true);
}

std::string Numbered(int position, const GameEntry& entry) {
    return Format("{0:00}. {1}, {2}", position, entry.AppName, entry.Id);
}

}  // namespace

void CrossPromoDebugMenu::BuildPage() {
    // Here, not in the data text, which is read again at every refresh.
    const auto [resources, sorting] = Providers();
    if (!resources) Log::Error("Cross promotion's ResourceProvider: {0}", NoProvider);
    if (!sorting) Log::Error("Cross promotion's SortingProvider: {0}", NoProvider);

    DebugMenuPage::BuildPage();
    AddButton("Open Mini Store", OpenMiniStore);
    AddButton("Dump RCSortingProvider structure", {this, &CrossPromoDebugMenu::DumpSortingMediatorStructure});
    AddLongText("Data", [this] { return GetData(); });
}

CrossPromoDebugMenu::ProviderClasses CrossPromoDebugMenu::Providers() const {
    const auto classOf = [](const auto& provider) {
        return provider ? std::optional(provider->ClassName()) : std::nullopt;
    };
    return {classOf(_cp._resourceProvider), classOf(_cp._sortingProvider)};
}

std::span<const GameEntry> CrossPromoDebugMenu::OriginalEntries() const {
    return _cp._resourceProvider ? std::span(_cp._resourceProvider->Entries()) : std::span<const GameEntry>();
}

void CrossPromoDebugMenu::DumpSortingMediatorStructure() const {
    SortingProviders::SortingProviderRemoteData data;
    for (const GameEntry& entry : OriginalEntries()) {
        if (!data.Games.emplace(entry.Id, true).second) throw InvalidOperation(Format("{0} is listed twice", entry.Id));
    }
    Log::Info("{0}", SerializeJson(data.Games));
}

std::string CrossPromoDebugMenu::GetData() const {
    const std::vector<GameEntry> sorted = _cp.Entries();
    std::vector<std::string> lines{Bold("Database Entries: ")};
    for (const GameEntry& entry : sorted) lines.push_back(entry.ToString());

    lines.insert(lines.end(), {"", Bold("Game Entry Data"), Rule, Format("Featured Icon index: {0}", _cp._counter)});
    const auto [resources, sorting] = Providers();
    lines.insert(lines.end(), {Format("ResourceProvider: {0}", resources.value_or(NoProvider)),
                               Format("SortingProvider: {0}", sorting.value_or(NoProvider))});

    lines.insert(lines.end(), {Rule, Bold("Original Data")});
    for (int position = 1; const GameEntry& entry : OriginalEntries()) lines.push_back(Numbered(position++, entry));

    lines.insert(lines.end(), {Rule, Bold("Sorted Data")});
    for (int position = 1; const GameEntry& entry : sorted) {
        const bool isInstalled = TessoraCore::DeviceApps::DeviceApps::IsInstalled(entry.Id);
        lines.push_back(Numbered(position++, entry) + ", " + (isInstalled ? ToYellow("installed") : ToGreen("new")));
    }
    return Join("\n", lines);
}

}  // namespace Tessora::Modules::CrossPromotion
