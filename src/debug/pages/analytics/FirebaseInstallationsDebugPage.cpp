#include "debug/pages/analytics/FirebaseInstallationsDebugPage.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "debug/text/Mail.h"
#include "engine/app/Application.h"
#include "engine/window/Clipboard.h"

namespace Tessora::Modules::Firebase::Installations {
namespace {

using TessoraCore::DebugSystem::ComposeMailOrNotify;
using TessoraCore::DebugSystem::TestersMailbox;

/// What the service could not fetch is empty until it gives up, and then its stand-in: neither is data to show.
bool IsFetched(std::string_view value, std::string_view standIn) {
    return !value.empty() && value != standIn;
}

std::string ProductAndVersion() {
    return Application::Facts().ProductName + " v" + Application::Facts().Version;
}

}  // namespace

void FirebaseInstallationsDebugPage::BuildPage() {
    _showsRetryText = !IsFetched(_installations.Token(), FirebaseInstallations::EmptyToken) ||
                      !IsFetched(_installations.Id(), FirebaseInstallations::EmptyId);
    if (_showsRetryText) {
        AddText("Failed to fetch data. Refresh page to try again.", "");
        return;
    }
    AddLongText("Token", [this] { return _installations.Token(); });
    AddText("Id", [this] { return _installations.Id(); });
    AddButton("Copy Token", [this] { Clipboard::SetText(_installations.Token()); });
    AddButton("Copy Id", [this] { Clipboard::SetText(_installations.Id()); });
    AddButton("Log Tokens", [this] { LogTokens(); });
    AddButton("Email Firebase Info", [this] { EmailInfo(); });
}

void FirebaseInstallationsDebugPage::RefreshPage() {
    DebugMenuPage::RefreshPage();
    if (_showsRetryText) RebuildPage();
}

void FirebaseInstallationsDebugPage::LogTokens() const {
    // The token lets its holder act as this installation, and logs travel.
    Log::Info("Firebase Token data for {0}\nToken:\n********\n\nId:\n{1}", ProductAndVersion(), _installations.Id());
}

void FirebaseInstallationsDebugPage::EmailInfo() const {
    ComposeMailOrNotify(
        TestersMailbox(), "Firebase info for " + ProductAndVersion(),
        Format("Firebase Token: \n{0}\n\nFirebase Id:\n{1}\n", _installations.Token(), _installations.Id()));
}

}  // namespace Tessora::Modules::Firebase::Installations
