// Once per installation, turns the few integers that old versions stored as texts into integer entries.
#pragma once

namespace TessoraCore::Storage::DataCache::Scripts {

class DataCacheIntMigrator {
public:
    /// A start-up hook; it must run before any module is created.
    static void MigrateData();
};

}  // namespace TessoraCore::Storage::DataCache::Scripts
