// The module that shares the app: with the preferred messaging apps in turn, and failing those through the share sheet.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/Handle.h"
#include "engagement/sharing/apps/NativeSharing.h"
#include "engagement/sharing/platforms/ISharePlatform.h"
#include "engine/tasks/OutsideWait.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/share/IShareManager.h"
#include "framework/contracts/share/ShareConfiguration.h"

namespace Tessora::Modules::Sharing {

/// Each share starts over from the first app, even while an earlier one's sheet is up: only the newest goes on.
class ShareManager final : public TessoraCore::Share::IShareManager, public Trackable {
public:
    /// How long a share sheet, or the app that it opened, may take to tell of its close. The player is writing a
    /// message there, so it is as long as for an ad on screen.
    static constexpr TimeSpan SheetLimit = TimeSpan::FromMinutes(2);

    ShareManager(NativeSharing::NativeSharing& sharing,
                 TessoraCore::Configuration::IConfigurationManager& configurations);

    void Share(std::function<void()> onShare, const std::string& customSharingMessage,
               const std::string& customSharingPopupTitle, const std::string& customSharingSubject,
               const Sprite& customImage) override;
    bool IsSharedAppInstalled(SharingApp sharingApp) const override;
    std::vector<std::string> AppPriorityList() const override;
    std::optional<SharingApp> AppPriority() const override;

private:
    friend class SharingDebugMenu;  // tries the platform by hand

    struct Content {
        std::string Message;
        std::string Title;
        std::string Subject;
        Sprite Image;
    };

    std::string CreateSharingMessage(const std::string& customMessage) const;
    std::string GetPopupTitle(const std::string& customTitle) const;
    std::string GetSubject(const std::string& customSubject) const;

    /// With the first installed app from that place in the priority list on.
    void ShareFrom(std::size_t firstIndex, const Content& content);
    /// A sheet that never tells of its close is given up after `SheetLimit`; a close told later still goes on to the
    /// next app, unless a newer share has begun.
    OutsideWait::Request<bool> AwaitSheet(std::function<void(bool isShared)> onClosed);
    bool IsSheetUp() const { return _sheet && _sheet->IsOpen(); }

    const TessoraCore::Share::ShareConfiguration& _config;
    std::unique_ptr<ISharePlatform> _sharePlatform;
    std::vector<SharingApp> _appPriorityList;
    std::optional<OutsideWait::Request<bool>> _sheet;
    /// How many shares have begun, so that a close knows whether its own is the newest.
    int _shareCount = 0;

    BOOST_DESCRIBE_CLASS(ShareManager, (), (), (), (_sharePlatform))
};

}  // namespace Tessora::Modules::Sharing
