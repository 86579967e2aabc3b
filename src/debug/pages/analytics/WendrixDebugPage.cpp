#include "debug/pages/analytics/WendrixDebugPage.h"

#include "analytics/group/modules/GeneralMessages.h"
#include "analytics/group/modules/WendrixData.h"
#include "analytics/group/records/WendrixDefaults.h"
#include "core/utilities/text/ColorUtilities.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"

namespace Tessora::Modules::Wendrix::Debug {

using TessoraCore::Firebase::RemoteConfig::RemoteConfigExtensions;
using TessoraCore::Utilities::ColorUtilities::ToRed;

void WendrixDebugPage::BuildPage() {
    DebugMenuPage::BuildPage();
    RemoteConfigExtensions::ExecuteWhenReady(_rc, {this, &WendrixDebugPage::CheckForRestart});
    AddDataLossNotice();
    AddText("Wendrix SDK Version", std::string(Farrowby::WendrixEvents::WendrixDefaults::SdkVersion));
    if (!_wendrix.IsInitialized()) {
        AddText(ToRed("Wendrix is not initialized"), "");
        return;
    }
    AddFormatterOptions();
    AddText("Environment", ToText(_wendrix.Environment()));
    AddTracker<General::IWendrixEvent>("Wendrix Events tracker for this session");
}

void WendrixDebugPage::CheckForRestart() {
    const auto remote = RemoteConfigExtensions::Deserialize<WendrixData>(_rc, WendrixData::RemoteConfigKey);
    const bool isProduction = _wendrix.Environment() == WendrixEnvironment::Production;
    const bool differs = remote.ShouldInitialize != _wendrix.IsInitialized() || remote.IsProd != isProduction;
    if (!remote.WasFound || !differs) return;
    AddLongText(ToRed("New configuration detected. Restart required for it to take effect\nRC Data:"),
                Format("ShouldInit: {0}\nIs Prod: {1}", remote.ShouldInitialize, remote.IsProd));
}

}  // namespace Tessora::Modules::Wendrix::Debug
