/*
 * Puts the shared content together once, then offers it to the installed apps in order of
 * priority. A sheet that closes without a share leads to the next app, and the end of the list
 * leads to the system's chooser, after which nothing follows. One slot holds the sheet now
 * awaited, and a running count of shares tells a late close whether it still belongs to the
 * newest.
 */
#include "engagement/sharing/ShareManager.h"

#include "base/Random.h"
#include "core/localization/LocalizationController.h"
#include "core/native/DeviceApps.h"
#include "core/native/Native.h"
#include "engagement/sharing/platforms/SharePlatformFactory.h"

namespace Tessora::Modules::Sharing {

using Trelvok::Localization::Core::LocalizationController;

namespace {

// The country changes the order and not the choice. Any code but "US", an empty one included, puts
// WhatsApp first.
std::vector<SharingApp> SharingAppPriority(const std::string& countryCode) {
    if (countryCode == "US") return {SharingApp::facebook, SharingApp::whatsapp};
    return {SharingApp::whatsapp, SharingApp::facebook};
}

}  // namespace

ShareManager::ShareManager(NativeSharing::NativeSharing& sharing,
                           TessoraCore::Configuration::IConfigurationManager& configurations)
    : _config(configurations.Get<TessoraCore::Share::ShareConfiguration>()),
      _sharePlatform(SharePlatformFactory::Create(sharing)),
      _appPriorityList(SharingAppPriority(TessoraCore::Utilities::Native::CountryCode())) {}

void ShareManager::Share(std::function<void()> onShare, const std::string& customSharingMessage,
                         const std::string& customSharingPopupTitle, const std::string& customSharingSubject,
                         const Sprite& customImage) {
    // Built once for the whole share, so a message picked at random stays the same from app to
    // app. The address follows a custom message too.
    const Content content{.Message = CreateSharingMessage(customSharingMessage) + "\n\n" + _config.ShareUrl,
                          .Title = GetPopupTitle(customSharingPopupTitle),
                          .Subject = GetSubject(customSharingSubject),
                          .Image = customImage ? customImage : Sprite::Find(_config.ShareImage)};
    // Runs when a share is asked for, before any sheet opens, and so says nothing of its outcome.
    if (onShare) onShare();
    // Must precede ShareFrom, which captures the count for comparison when the sheet closes.
    ++_shareCount;
    ShareFrom(0, content);
}

// In the US with WhatsApp alone installed, index 0 is skipped and 1 is opened. If that closes
// unshared, the call with 2 finds the list at its end and shows the chooser.
void ShareManager::ShareFrom(std::size_t firstIndex, const Content& content) {
    for (std::size_t index = firstIndex; index < _appPriorityList.size(); ++index) {
        if (!IsSharedAppInstalled(_appPriorityList[index])) continue;
        // The content is captured by value, since the close comes after this call has returned.
        const OutsideWait::Request<bool> sheet = AwaitSheet([this, index, content, share = _shareCount](bool isShared) {
            // A close told after the limit may be that of an earlier share, which opens nothing once a newer one has
            // begun, whether or not that one's sheet is still awaited.
            if (!isShared && share == _shareCount && !IsSheetUp()) ShareFrom(index + 1, content);
        });
        // Answers through its own copy of the request, as _sheet may hold a newer one by then.
        return _sharePlatform->Share(_appPriorityList[index], content.Message, content.Image,
                                     Handler<bool>(this, [sheet](bool isShared) { sheet.Answer(isShared); }));
    }
    // Has no next step, but is still awaited, so that IsSheetUp is true while the chooser shows.
    const OutsideWait::Request<bool> sheet = AwaitSheet(nullptr);
    _sharePlatform->ShowChooser(content.Title, content.Message, content.Subject, content.Image, {},
                                Handler<>(this, [sheet] { sheet.Answer(false); }));
}

OutsideWait::Request<bool> ShareManager::AwaitSheet(std::function<void(bool isShared)> onClosed) {
    // Replaces the request of any earlier sheet, so IsSheetUp speaks of the latest one.
    return _sheet.emplace("The share sheet", std::move(onClosed), nullptr, OutsideWait::Late::Take, SheetLimit);
}

bool ShareManager::IsSharedAppInstalled(SharingApp sharingApp) const {
    // Every app other than WhatsApp is looked up by the Messenger id, so a new kind of app needs a
    // case here.
    return TessoraCore::DeviceApps::DeviceApps::IsInstalled(
        sharingApp == SharingApp::whatsapp ? _sharePlatform->WhatsAppId() : _sharePlatform->FacebookMessengerId());
}

std::vector<std::string> ShareManager::AppPriorityList() const {
    std::vector<std::string> names;
    for (const SharingApp app : _appPriorityList) names.push_back(EnumName(app));
    return names;
}

std::optional<SharingApp> ShareManager::AppPriority() const {
    for (const SharingApp app : _appPriorityList) {
        if (IsSharedAppInstalled(app)) return app;
    }
    return std::nullopt;
}

std::string ShareManager::CreateSharingMessage(const std::string& customMessage) const {
    // Configured messages win over the caller's; with none configured, an empty custom message
    // falls back to the stock text.
    if (const auto& keys = _config.ShareMessages; !keys.empty()) {
        return LocalizationController::Get(keys[Random::Shared().Range(0, static_cast<int>(keys.size()))]);
    }
    if (!customMessage.empty()) return customMessage;
    return LocalizationController::Get("ts_share_check_this", "Please check this app: ");
}

std::string ShareManager::GetPopupTitle(const std::string& customTitle) const {
    // Here the caller's text wins over the configured one, unlike in the message and the subject.
    return customTitle.empty() ? LocalizationController::Get(_config.SharePopupTitle) : customTitle;
}

std::string ShareManager::GetSubject(const std::string& customSubject) const {
    // The configured subject comes first, then the caller's, then the app's name.
    if (!_config.ShareSubject.empty()) return LocalizationController::Get(_config.ShareSubject);
    return customSubject.empty() ? LocalizationController::AppName() : customSubject;
}

}  // namespace Tessora::Modules::Sharing
