// What a stand-in remembers from one launch to the next: a described record in a JSON file of the device's.
#pragma once

#include <filesystem>
#include <string_view>

#include "base/Files.h"
#include "base/Log.h"
#include "base/json/Serialization.h"
#include "desktop/device/DataFolder.h"

namespace Desktop {

/// A file that is missing or damaged reads as a new record.
template <class Record>
class SavedState {
public:
    SavedState(const DataFolder& folder, std::string_view fileName)
        : _folder(folder), _file(folder.DeviceFiles() / fileName) {
        const auto text = TryReadFile(_file);
        if (!text) return;
        try {
            _record = DeserializeJson<Record>(*text);
        } catch (const FormatError& error) {
            Log::Warning("Ignoring {}: {}", fileName, error.what());
        }
    }

    const Record& operator*() const { return _record; }
    const Record* operator->() const { return &_record; }

    /// Calls `edit` with the record and saves it. A change that cannot be written still holds for this run, and so does
    /// one after the app's data have been forgotten, which is not written, so that they stay forgotten.
    template <class Edit>
    void Change(Edit edit) {
        edit(_record);
        if (_folder.HasForgotten()) return;
        try {
            WriteFile(_file, SerializeJson(_record, JsonLayout::Pretty));
        } catch (const std::filesystem::filesystem_error& error) {
            Log::Warning(error.what());
        }
    }

private:
    const DataFolder& _folder;
    std::filesystem::path _file;
    Record _record;
};

}  // namespace Desktop
