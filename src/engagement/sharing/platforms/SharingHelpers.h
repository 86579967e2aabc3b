// The ways to open a share sheet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Handler.h"
#include "engine/graphics/Sprite.h"
#include "platform/IShareSheet.h"

namespace Tessora::Sharing {

/// Nothing for an empty sprite.
std::optional<Platform::SharedPicture> PictureOf(const Sprite& image);

/// An unknown result counts as not shared.
void OpenShareSheet(const Platform::ShareRequest& request, Handler<bool> onShared);

namespace Android {

class SharingAndroidHelper {
public:
    static void OpenChooser(const std::string& title, const std::string& message, const std::string& subject,
                            const std::string& imageBytes, const std::vector<std::string>& priorityArray);
};

}  // namespace Android

namespace Ios {

class SharingIosHelper {
public:
    static void ShowChooser(const std::string& message, const Sprite& image, Handler<bool> onShared);
};

}  // namespace Ios

}  // namespace Tessora::Sharing
