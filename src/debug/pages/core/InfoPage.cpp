#include "debug/pages/core/InfoPage.h"

#include "core/localization/LocalizationController.h"
#include "core/native/Native.h"
#include "core/native/utils/NativeAndroid.h"
#include "core/utilities/app/BuildNumber.h"
#include "core/utilities/app/Version.h"
#include "core/utilities/text/ColorUtilities.h"
#include "core/utilities/text/ValueLines.h"
#include "debug/profiler/ProfilerOverlay.h"
#include "debug/program/LoadedCode.h"
#include "engine/app/Application.h"
#include "engine/app/EngineVersion.h"
#include "engine/scene/Scenes.h"
#include "engine/window/Clipboard.h"

namespace TessoraCore::DebugSystem::Pages {
namespace {

using namespace TessoraCore::Utilities;
using ColorUtilities::ToGray;
using UiUtilities::AppendValue;

std::string FactLines() {
    const AppFacts& app = Application::Facts();
    const DeviceFacts& device = Application::Device();
    std::string lines;
    AppendValue(lines, "Company Name ", app.CompanyName);
    AppendValue(lines, "Product Name ", app.ProductName);
    AppendValue(lines, "Identifier ", app.Identifier);
    AppendValue(lines, "Version ", app.Version);
    AppendValue(lines, "Build Number", Tessora::Builder::BuildNumber::GetBuildNumber());
    AppendValue(lines, "BuildGUID", LoadedCode::BuildId());
    AppendValue(lines, "System Language", Trelvok::Localization::Core::LocalizationController::DeviceLanguage());
    AppendValue(lines, "Device Name", device.Model);  // its owner has not given it another
    AppendValue(lines, "Device Model", device.Model);
    AppendValue(lines, "Native.DeviceModel ", Native::DeviceModel());
    AppendValue(lines, "Operating System", device.OperatingSystem);
    AppendValue(lines, "Engine Version", std::string(EngineVersion));
    return AppendValue(lines, "Os version ", Android::NativeAndroid::GetDeviceOsVersion());
}

}  // namespace

void InfoPage::BuildPage() {
    const std::string& deviceId = Application::Device().Id;
    AddTextWithButton(deviceId, "Copy", [deviceId] { Clipboard::SetText(deviceId); });
    AddToggle("Profiler", false, {this, &InfoPage::ShowProfiler}, false);
    AddLongText("", ToGray("TS Version: " + Tessora::Versioning::Version::Get()));
    AddLongText("", ToGray(FactLines()));
}

void InfoPage::ShowProfiler(bool isShown) {
    if (_profiler) _profiler->Destroy();
    if (isShown) _profiler = SceneObject::Instantiate("Profiler", Scenes::FindTemplate(ProfilerOverlay::TemplatePath));
}

}  // namespace TessoraCore::DebugSystem::Pages
