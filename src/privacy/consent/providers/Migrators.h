// The answers that the earlier consent format left in the store.
//
// Each migrator takes its answer out of the store and gives it, or gives nothing when it finds none that it can read.
#pragma once

#include <optional>

namespace Tessora::Modules::Consent::Providers::Migrators {

struct V2TermsMigrator {
    static std::optional<bool> MigrateData();
};

struct V2CcpaMigrator {
    static std::optional<bool> MigrateData();
};

struct V2DefaultConsentMigrator {
    static std::optional<bool> MigrateData();
};

/// Consent in either record above counts. Only without both does the bare "gdpr" marker decide.
struct V2TargetedAdsMigrator {
    static std::optional<bool> MigrateData();
};

}  // namespace Tessora::Modules::Consent::Providers::Migrators
