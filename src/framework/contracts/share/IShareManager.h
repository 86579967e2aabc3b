// Lets the player recommend the app to friends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "engine/graphics/Sprite.h"

namespace TessoraCore::Share {

enum class SharingApp { facebook, whatsapp };
BOOST_DESCRIBE_ENUM(SharingApp, facebook, whatsapp)

class IShareManager {
public:
    virtual ~IShareManager() = default;

    /// Whatever is left empty comes from the sharing configuration.
    virtual void Share(std::function<void()> onShare = {}, const std::string& customSharingMessage = {},
                       const std::string& customSharingPopupTitle = {}, const std::string& customSharingSubject = {},
                       const Sprite& customImage = {}) = 0;

    virtual bool IsSharedAppInstalled(SharingApp sharingApp) const = 0;

    /// The names of the sharing apps, the preferred one first.
    virtual std::vector<std::string> AppPriorityList() const = 0;

    /// The most preferred app that is installed.
    virtual std::optional<SharingApp> AppPriority() const = 0;
};

}  // namespace TessoraCore::Share
