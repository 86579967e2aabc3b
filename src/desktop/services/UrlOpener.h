// Opens addresses in the user's browser or mail program. Under a stepped clock they are only journalled.
#pragma once

#include <string>

#include "desktop/Device.h"
#include "platform/IUrlOpener.h"

namespace Desktop {

class UrlOpener final : public Platform::IUrlOpener {
public:
    explicit UrlOpener(const Device& device) : _device(device) {}

    void Open(std::string_view url) override;

private:
    void HandToDesktop(const std::string& address) const;

    const Device& _device;
};

}  // namespace Desktop
