// Facts about the device, and the few things that any part of the app may ask it to do.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace TessoraCore::Utilities {

/// Knows the footer ad's height better than the device's size class does.
class INativeUtilsSupplier {
public:
    virtual ~INativeUtilsSupplier() = default;

    virtual float AdDefaultHeightInDp() const = 0;
};

class Native {
public:
    static bool IsAndroid();
    static bool IsIos();
    static bool IsEditor();

    static bool IsPhone();
    static bool IsTablet();
    /// Two upper-case letters.
    static std::string CountryCode();
    static std::string DeviceModel();
    static float ScreenWidthInDp();
    static float ScreenHeightInDp();

    static float AdDefaultHeightInDp();
    static float AdDefaultHeightInPx();
    /// Replaces any earlier one; null clears it.
    static void InjectSupplier(std::shared_ptr<const INativeUtilsSupplier> supplier);

    static bool OpenNativeEmailComposer(std::string_view recipient, std::string_view subject, std::string_view body);
    static void OpenUrl(std::string_view url, const std::optional<std::string>& title = std::nullopt);

    /// Each direction keeps the factor that it found at its first use.
    static float ConvertDpToPixels(float valueInDp);
    static float ConvertPixelsToDp(float valueInPixels);
};

}  // namespace TessoraCore::Utilities
