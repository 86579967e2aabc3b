// The event that describes the device and the app, at the start of each session.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "analytics/group/records/Record.h"

namespace Farrowby::WendrixEvents {

/// Shared, because it keeps itself alive while it waits for the advertising data.
class ClientInit final : public Record, public std::enable_shared_from_this<ClientInit> {
public:
    static std::shared_ptr<ClientInit> Create() { return std::shared_ptr<ClientInit>(new ClientInit()); }

    /// Fills every field that is not set, which takes some frames. When a look-up fails, the continuation never runs.
    void Fill(std::function<void()> continuation) override;

    Field<bool> AdvertisingTrackingEnabled{this, "AdvertisingTrackingEnabled", "advertising_tracking_enabled",
                                           Need::Optional};
    Field<std::string> BundleId{this, "BundleId", "bundle_id", Need::Required};
    Field<std::string> ClientGameVersion{this, "ClientGameVersion", "client_game_version", Need::Optional};
    Field<std::string> ClientModuleVersion{this, "ClientModuleVersion", "client_module_version", Need::Required};
    Field<std::string> DeviceArchitecture{this, "DeviceArchitecture", "device_architecture", Need::Optional};
    Field<double> DeviceDisplayHeight{this, "DeviceDisplayHeight", "device_display_height", Need::Optional};
    Field<double> DeviceDisplayWidth{this, "DeviceDisplayWidth", "device_display_width", Need::Optional};
    Field<std::string> DeviceId{this, "DeviceId", "device_id", Need::Required};
    Field<std::string> DeviceLanguage{this, "DeviceLanguage", "device_language", Need::Optional};
    Field<std::string> DeviceName{this, "DeviceName", "device_name", Need::Optional};
    Field<int> DeviceNrCores{this, "DeviceNrCores", "device_nr_cores", Need::Optional};
    Field<std::int64_t> DeviceRam{this, "DeviceRam", "device_ram", Need::Optional};
    Field<std::string> OsVersion{this, "OsVersion", "os_version", Need::Optional};
    Field<std::string> Platform{this, "Platform", "platform", Need::Required};
    Field<std::string> Timezone{this, "Timezone", "timezone", Need::Required};
    Field<std::string> VendorId{this, "VendorId", "vendor_id", Need::Optional};

private:
    ClientInit() : Record("client_init") {}

    void FillKnownFacts();

    /// A callback, for any thread, that sets the field on the main thread and goes on filling.
    template <class T>
    std::function<void(T)> Setting(Field<T>& field, std::function<void()> continuation);
};

}  // namespace Farrowby::WendrixEvents
