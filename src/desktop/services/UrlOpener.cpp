/*
 * Sorts each requested address into one of three paths: store pages go to ShowStorePage, accepted
 * addresses go to the desktop, and the rest are logged and dropped. DesktopAddress decides on
 * acceptance and turns a packaged page into a file address. HandToDesktop then runs on the main
 * thread and falls back to a dialog when no browser takes the address.
 */
#include "desktop/services/UrlOpener.h"

#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "base/text/Encoding.h"
#include "base/text/Strings.h"
#include "desktop/android/StorePage.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/MainThread.h"
#include "engine/time/Clock.h"
#include "engine/window/Browser.h"
#include "engine/window/Clipboard.h"

namespace Desktop {
namespace {

std::optional<std::string> AddressOfPage(std::string_view page) {
    // Two dots anywhere are refused, so even a page named "a..b.html" yields nothing.
    const bool staysInAssets = !page.starts_with('/') && !Contains(page, "..");
    if (!staysInAssets || !page.ends_with(".html") || !Resources::Exists(page)) return std::nullopt;
    const std::string file = std::filesystem::canonical(Resources::PathOf(page));
    return "file://" + Replace(Replace(EscapeUrl(file), "+", "%20"), "%2F", "/");
}

/// Nothing for an address that could make the desktop open a file or start a program.
std::optional<std::string> DesktopAddress(std::string_view url) {
    constexpr std::string_view packaged = Platform::IUrlOpener::PackagedPages;
    // This comes before both kinds of address. The unsigned type keeps UTF-8 bytes above 127 from
    // counting as negative, and so as control characters.
    if (std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) return std::nullopt;
    if (url.starts_with(packaged)) return AddressOfPage(url.substr(packaged.size()));
    for (const std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (StartsWithIgnoreCase(url, scheme)) return std::string(url);
    }
    return std::nullopt;
}

}  // namespace

void UrlOpener::Open(std::string_view url) {
    if (url.starts_with(StorePages)) {
        const std::string_view query = url.substr(StorePages.size());
        // Only the first parameter counts: "some.app&hl=en" gives "some.app", and without an
        // ampersand the whole rest is taken.
        ShowStorePage(_device, query.substr(0, query.find('&')));
        return;
    }
    const auto address = DesktopAddress(url);
    if (!address) {
        Log::Warning("Refused to open the address {}.", Log::Quote(url));
        return;
    }
    // The journal gets the address as it was asked for, not the file address made from it.
    _device.Journal.Record("browser", "open", {{"url", url}});
    // The address is captured by value because the caller's view may be gone by the time the main
    // thread runs this.
    if (!Clock::IsStepped()) MainThread::Run([this, address] { HandToDesktop(*address); });
}

void UrlOpener::HandToDesktop(const std::string& address) const {
    if (OpenInBrowser(address)) return;
    _device.Dialogs.Show({
        .Title = "No app for this address",
        .Message = address,
        .Buttons = {{"Copy", [address] { Clipboard::SetText(address); }}, {"Close"}},
    });
}

}  // namespace Desktop
