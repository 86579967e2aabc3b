/*
 * Keeps one member table per Java class name: Class creates it on first use and later extends the
 * same one, while FindClass adds nothing and gives null for an unknown name.
 */
#include "desktop/android/JavaRuntime.h"

namespace Desktop {

using Platform::JavaMembers;

JavaMembers& JavaRuntime::Class(std::string_view name) {
    auto& members = _classes[std::string(name)];
    if (!members) members = std::make_shared<JavaMembers>(name);
    return *members;
}

std::shared_ptr<const JavaMembers> JavaRuntime::FindClass(std::string_view name) const {
    const auto found = _classes.find(name);
    return found == _classes.end() ? nullptr : found->second;
}

}  // namespace Desktop
