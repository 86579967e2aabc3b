// The Android implementation behind `Native`.
#pragma once

#include "core/native/utils/INativeUtils.h"

namespace TessoraCore::Utilities::Android {

// Fulfils the platform-neutral device interface on Android; it keeps no state of its own, so one
// object answers like another.
class NativeUtils final : public Common::INativeUtils {
public:
    // Static and outside the interface, so it is called on this type and not through a pointer to
    // INativeUtils.
    static std::string_view PlatformName() { return "Android"; }

    std::string CountryCode() const override;
    std::string DeviceModel() const override;
    float ScreenWidthInDp() const override;
    float ScreenHeightInDp() const override;
    int FooterAdDefaultHeightInDp() const override;
    bool IsPhone() const override;
    bool IsTablet() const override;
    bool OpenEmailComposer(std::string_view recipient, std::string_view subject, std::string_view body,
                           const Escape& escapeUrl) override;
    void OpenUrl(std::string_view url, const std::optional<std::string>& title) override;
};

}  // namespace TessoraCore::Utilities::Android
