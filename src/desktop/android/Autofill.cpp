/*
 * Answers both look-ups with a JSON object built from the configured behaviour. The exception text
 * goes into either answer, empty on success, so success and failure have the same shape.
 */
#include "desktop/android/Autofill.h"

#include <utility>

#include "base/Guid.h"
#include "base/text/Encoding.h"

namespace Desktop {

Autofill::Autofill(const Device& device, Behaviour behaviour) : _device(device), _behaviour(std::move(behaviour)) {
    device.Java.Class("com.farrowby.wendrix.Autofill")
        .Method("isAdTrackingEnabled", [this] { return Answer("adTrackingState", TrackingState()); })
        .Method("getAdvertisingId", [this] { return Answer("advertisingId", AdvertisingId()); });
}

std::string Autofill::TrackingState() const {
    if (!_behaviour.Exception.empty()) return "exception";
    return _behaviour.IsAdTrackingEnabled ? "enabled" : "disabled";
}

std::string Autofill::AdvertisingId() const {
    if (!_behaviour.Exception.empty()) return "";
    if (!_behaviour.IsAdTrackingEnabled) return Guid().ToString();
    // Hashing the device's id gives the same advertising id for as long as that id stays the same.
    std::string id = ToHex(Md5("advertising " + _device.Folder.DeviceId()));
    // Each position counts the hyphens already inserted, so the order must be ascending: 32 hex
    // digits become groups of 8, 4, 4, 4 and 12.
    for (const int hyphen : {8, 13, 18, 23}) id.insert(hyphen, "-");
    return id;
}

std::string Autofill::Answer(std::string_view member, std::string_view value) const {
    return Json{{member, value}, {"exception", _behaviour.Exception}}.dump();
}

}  // namespace Desktop
