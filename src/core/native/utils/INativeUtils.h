// What `Native` needs of each platform.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace TessoraCore::Utilities::Common {

// Gives shared code one set of questions about the device and two ways to open something outside
// the app, so that it needs no platform headers.
class INativeUtils {
public:
    using Escape = std::function<std::string(std::string_view)>;

    virtual ~INativeUtils() = default;

    virtual std::string CountryCode() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual float ScreenWidthInDp() const = 0;
    virtual float ScreenHeightInDp() const = 0;
    virtual int FooterAdDefaultHeightInDp() const = 0;
    virtual bool IsPhone() const = 0;
    virtual bool IsTablet() const = 0;
    // The implementation gets escapeUrl to apply to the parts of the mail, so the caller passes
    // them unescaped; otherwise they would be escaped twice.
    virtual bool OpenEmailComposer(std::string_view recipient, std::string_view subject, std::string_view body,
                                   const Escape& escapeUrl) = 0;
    virtual void OpenUrl(std::string_view url, const std::optional<std::string>& title) = 0;
};

}  // namespace TessoraCore::Utilities::Common
