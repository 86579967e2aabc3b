#include "debug/pages/analytics/RemoteConfigDebugPage.h"

#include <exception>
#include <stdexcept>

#include "base/HandledException.h"
#include "base/Log.h"
#include "base/time/DateTime.h"
#include "core/utilities/text/ColorUtilities.h"
#include "engine/window/Clipboard.h"
#include "platform/Platform.h"

namespace Tessora::Modules::Firebase::RemoteConfig_ {
namespace {

using namespace TessoraCore::DebugSystem;
using namespace TessoraCore::Utilities::ColorUtilities;
using Platform::IRemoteConfigService;
using Platform::ValueSource;

constexpr float CopyButtonScale = 0.8f;

std::string FetchTimeText(std::int64_t unixSeconds) {
    try {
        return DateTime::FromUnixSeconds(unixSeconds).ToString();
    } catch (const std::exception& error) {
        Log::Warning(HandledException(error, "Error getting RC's last fetch time.").what());
        return "Error getting time.";
    }
}

std::string InfoText() {
    const auto info = Platform::Get<IRemoteConfigService>().Info();
    if (!info) return "Not yet ready.";
    return Format("LastFetchStatus: {0}\nFetchTime: {1}\nLastFetchFailureReason: {2}\nThrottledEndTime: {3}",
                  info->LastFetchStatus, FetchTimeText(info->FetchTime), info->LastFetchFailureReason,
                  info->ThrottledEndTime);
}

std::string SettingsText() {
    const auto [timeout, interval] = Platform::Get<IRemoteConfigService>().Settings();
    return Format("FetchTimeout: {0}ms\nMinFetchInterval: {1}ms ({2:g})", timeout.TotalMilliseconds(),
                  interval.TotalMilliseconds(), interval);
}

std::string SourceText(ValueSource source) {
    const std::string name = ToText(source);
    switch (source) {
        case ValueSource::RemoteValue: return ToGreen(name);
        case ValueSource::DefaultValue: return ToYellow(name);
        case ValueSource::StaticValue: break;
    }
    return ToRed(name);
}

}  // namespace

RemoteConfigDebugPage::RemoteConfigDebugPage(DebugMenuSystem& debugSystem, Pages::DebugPageRefs& refs,
                                             RemoteConfig& remoteConfig)
    : DebugMenuPage(debugSystem, refs), _remoteConfig(remoteConfig) {
    remoteConfig.OnConfigFetched().Add(this, [this] {
        if (_heading) ListKeys();
    });
}

void RemoteConfigDebugPage::BuildPage() {
    AddText("Status: ", [this] { return ToText(_remoteConfig.Status()); });
    AddLongText("Config Info", InfoText);
    AddLongText("ConfigSettings", SettingsText);
    _heading = AddText("Values", "");
    ListKeys();
}

void RemoteConfigDebugPage::ListKeys() {
    RemoveItems(_keyRows);
    for (const std::string& key : _remoteConfig.Keys()) AddKey(key);
}

void RemoteConfigDebugPage::AddKey(const std::string& key) {
    const auto [value, source] = _remoteConfig.GetValue(key);
    if (source == ValueSource::StaticValue) {
        Log::Exception(std::runtime_error("Static value shown for key " + key + ", in a list of know keys"));
    }

    const auto toggleDetails = [this, first = _keyRows.size() + 1] {
        for (const auto& row : {_keyRows.at(first), _keyRows.at(first + 1)}) {
            row->Object().SetActive(!row->Object().IsActiveSelf());
        }
    };
    const std::string pretty = Prettify(value);
    Controls::ButtonControl& keyButton = AddButton(key, toggleDetails);
    TextStyle plain = keyButton.LabelText->Style();
    plain.IsRich = false;  // so is a key
    keyButton.LabelText->SetStyle(plain);
    _keyRows.emplace_back(keyButton);
    _keyRows.emplace_back(AddButton("Copy", [pretty] { Clipboard::SetText(pretty); }));
    _keyRows.back()->Pose().SetLocalScale({CopyButtonScale, CopyButtonScale, 1});
    TextControl& details = AddLongText(Format("Source: {0}", SourceText(source)), pretty);
    details.SetValuePlain();  // a remote value may hold any text, tags too
    _keyRows.emplace_back(details);
    toggleDetails();
}

}  // namespace Tessora::Modules::Firebase::RemoteConfig_
