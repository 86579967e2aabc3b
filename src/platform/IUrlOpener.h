// The system's way of showing an address in whichever app handles it.
#pragma once

#include <string_view>

namespace Platform {

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    /// Opens http, https and mailto addresses, and the "file://" addresses of pages among the app's assets. Any other
    /// is refused with a warning. From any thread.
    virtual void Open(std::string_view url) = 0;
};

}  // namespace Platform
