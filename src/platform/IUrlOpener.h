// The system's way of showing an address in whichever app handles it.
#pragma once

#include <string_view>

namespace Platform {

class IUrlOpener {
public:
    /// Followed by an asset's path, such as "pages/terms.html", it is the address of a page that ships with the app.
    static constexpr std::string_view PackagedPages = "file:///android_asset/";

    /// Followed by a package name, it is the address of that app's page in the store.
    static constexpr std::string_view StorePages = "market://details?id=";

    virtual ~IUrlOpener() = default;

    /// Opens http, https and mailto addresses, packaged pages and store pages, and refuses any other. From any thread.
    virtual void Open(std::string_view url) = 0;
};

}  // namespace Platform
