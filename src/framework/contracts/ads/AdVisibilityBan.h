// One reason to keep an ad off the screen.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace TessoraCore::Ads::Visibility {

/// A ban equals only its own copies, whatever the reason says, so bans from different places never lift each other.
class AdVisibilityBan {
public:
    explicit AdVisibilityBan(std::string banReason) : _banReason(std::make_shared<std::string>(std::move(banReason))) {}

    const std::string& BanReason() const { return *_banReason; }
    std::string ToString() const { return "Ban: " + BanReason(); }

    bool operator==(const AdVisibilityBan&) const = default;

private:
    std::shared_ptr<const std::string> _banReason;
};

}  // namespace TessoraCore::Ads::Visibility
