// Whether this device gets the portrait table or the landscape one.
#pragma once

/// Every answer is worked out afresh from the screen's present size.
class DeviceData {
public:
    /// True on every phone, and on a tablet whose screen is too small for the landscape table.
    static bool IsPortrait();

    static bool IsSuperSmall();
    static bool IsSuperSmallTablet() { return IsSuperSmall(); }
};
