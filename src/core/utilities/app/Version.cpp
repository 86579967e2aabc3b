/*
 * Serves the library's version from a text resource, cached once it has been loaded.
 */
#include "core/utilities/app/Version.h"

#include <optional>

#include "base/Global.h"
#include "base/Log.h"
#include "base/text/Strings.h"
#include "engine/resources/Resources.h"

namespace Tessora::Versioning {

std::string Version::Get() {
    struct Cache {
        std::optional<std::string> VersionFile;
    };
    auto& file = Global<Cache>::Get().VersionFile;
    // A failed load leaves the optional empty, so the next call tries again. An empty file counts
    // as loaded.
    if (!file) file = Resources::TryLoadText(std::string(ResourcesPathVersion) + ".txt");
    if (file) return TrimEnd(*file, "\r\n");
    Log::Info("Can't Read Tessora Version File");
    return {};
}

}  // namespace Tessora::Versioning
