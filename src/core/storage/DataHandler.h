// The holder of one stored record.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/storage/DataCache.h"
#include "platform/ICrashReporter.h"
#include "platform/Platform.h"

namespace Tessora::Modules::Statistics_ {

template <class T>
class IDataMigrator {
public:
    virtual ~IDataMigrator() = default;

    /// The record as an older version kept it, if there is one.
    virtual std::optional<T> TryMigrateData() = 0;
};

template <class T>
class DataHandler {
public:
    explicit DataHandler(std::string dataKey) : _dataKey(std::move(dataKey)) {}

    /// Throws until `LoadData` or `RemoveData` has run.
    T& Data() { return _data.value(); }
    const T& Data() const { return _data.value(); }

    bool HasData() const { return DataCache::HasData(_dataKey); }

    /// A damaged record is reported, and the one in memory stays. The migrator is asked only when nothing is stored.
    void LoadData(IDataMigrator<T>* dataMigrator = nullptr) {
        if (HasData()) {
            LoadStored();
        } else if (auto migrated = dataMigrator ? dataMigrator->TryMigrateData() : std::nullopt) {
            _data = std::move(migrated);
        }
        if (!_data) _data.emplace();
    }

    void SaveData() const { DataCache::SaveData(_dataKey, _data); }

    void RemoveData() {
        DataCache::RemoveData(_dataKey);
        _data.emplace();
    }

private:
    void LoadStored() {
        try {
            _data = DataCache::LoadData<T>(_dataKey);
        } catch (const std::exception& error) {
            auto* reporter = Platform::Find<Platform::ICrashReporter>();
            if (!reporter) return;
            reporter->Log(fmt::format("[Statistics] Exception during loading data from the key:{}, exception:{}",
                                      _dataKey, error.what()));
        }
    }

    std::string _dataKey;
    std::optional<T> _data;
};

}  // namespace Tessora::Modules::Statistics_
