/*
 * Loads the build number from a text resource on first request and answers from the cached value
 * afterwards.
 */
#include "core/utilities/app/BuildNumber.h"

#include <exception>
#include <string>

#include "base/Global.h"
#include "base/Log.h"
#include "base/text/Parse.h"
#include "engine/app/Application.h"
#include "engine/resources/Resources.h"

namespace Tessora::Builder {

namespace {

int ReadBuildNumber() {
    if (Application::Facts().IsEditor) return 0;
    try {
        return ParseInt(Resources::LoadText(std::string(BuildNumber::FileName) + ".txt"));
    } catch (const std::exception& error) {
        Log::Exception(error);
        // This 0 is cached like a real number, so a failed read is logged once and not tried
        // again.
        return 0;
    }
}

struct CachedBuildNumber {
    int Value = ReadBuildNumber();
};

}  // namespace

int BuildNumber::GetBuildNumber() {
    return Global<CachedBuildNumber>::Get().Value;
}

}  // namespace Tessora::Builder
