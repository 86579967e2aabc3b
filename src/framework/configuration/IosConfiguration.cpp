/*
 * Checks alternate icons against the sprites they name, and answers the platform and icon
 * questions for the iOS settings.
 */
#include "framework/configuration/IosConfiguration.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/graphics/Sprite.h"

namespace TessoraCore::CoreConfigurations {

bool AlternateIosAppIcon::IsValid(std::string& error) const {
    // The result is read from `error` at the end, so text left by the caller would make a good
    // icon fail.
    error.clear();
    if (Name.empty()) {
        error = "Name is null or empty";
    } else if (const Sprite image = Sprite::Find(Image); !image) {
        // `image` stays in scope for the next branch, which therefore measures only a sprite that
        // was found.
        error = "Image is null";
    } else if (const auto [width, height] = image.Size(); width != Dimension || height != Dimension) {
        error =
            fmt::format("Wrong image size, current: {0}x{1},expected: {2}x{3}", height, width, Dimension, Dimension);
    }
    return error.empty();
}

bool IosConfiguration::IsEnabled() const {
    return Application::Facts().Platform == RuntimePlatform::IPhone;
}

std::vector<std::string> IosConfiguration::Icons() const {
    // Unset icons stay in as empty strings, so the list keeps its length.
    return {Icon180, Icon167, Icon152, Icon144, Icon120, Icon114, Icon76, Icon72, Icon57};
}

}  // namespace TessoraCore::CoreConfigurations
