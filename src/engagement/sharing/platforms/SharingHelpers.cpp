/*
 * Opens the platform's share sheet and boils its result down to a yes or no. `PictureOf` prepares
 * the optional picture for a request, and both the iOS helper and direct callers go through
 * `OpenShareSheet`.
 */
#include "engagement/sharing/platforms/SharingHelpers.h"

#include <utility>

#include "engine/graphics/Texture.h"
#include "platform/Platform.h"
#include "platform/java/Java.h"

namespace Tessora::Sharing {

std::optional<Platform::SharedPicture> PictureOf(const Sprite& image) {
    if (!image) return std::nullopt;
    // Reads the sprite's pixels back and encodes them here, so the cost falls on the caller before
    // the sheet opens.
    return Platform::SharedPicture{.FileName = "Image.png", .Png = image.ReadPixels().EncodePng()};
}

void OpenShareSheet(const Platform::ShareRequest& request, Handler<bool> onShared) {
    Platform::Get<Platform::IShareSheet>().Open(request,
                                                [onShared = std::move(onShared)](Platform::ShareResult result) {
                                                    onShared(result == Platform::ShareResult::Shared);
                                                });
}

void Android::SharingAndroidHelper::OpenChooser(const std::string& title, const std::string& message,
                                                const std::string& subject, const std::string& imageBytes,
                                                const std::vector<std::string>& priorityArray) {
    Platform::KeptInstance("com.tessora.SharingAndroidHelper")
        .Call("OpenChooser", title, message, subject, imageBytes, priorityArray);
}

// Sets neither title nor subject, so both stay at the request's defaults.
void Ios::SharingIosHelper::ShowChooser(const std::string& message, const Sprite& image, Handler<bool> onShared) {
    OpenShareSheet({.Text = message, .Picture = PictureOf(image)}, std::move(onShared));
}

}  // namespace Tessora::Sharing
