/*
 * Finds classes and the activity through the installed IJavaRuntime, so without one these calls
 * throw InvalidOperation. Kept instances share one map behind a mutex.
 */
#include "platform/java/Java.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "base/Global.h"
#include "platform/Platform.h"
#include "platform/java/JavaMembers.h"

namespace Platform {
namespace {

struct KeptInstances {
    std::mutex Mutex;
    std::map<std::string, JavaObject, std::less<>> ByClass;
};

}  // namespace

JavaClass::JavaClass(std::string_view name) : JavaObject(Platform::Get<IJavaRuntime>().FindClass(name)) {
    if (!*this) throw JavaError(fmt::format("There is no Java class {}.", name));
}

JavaObject JavaClass::Construct(const JavaArguments& arguments) const {
    // Only a call without arguments can give back the class itself; `New(5)` always goes on to
    // `Invoke`.
    if (arguments.empty() && !Members().HasMethod(JavaMembers::Constructor, 0)) return *this;
    return Invoke(JavaMembers::Constructor, arguments).As<JavaObject>();
}

JavaObject KeptInstance(std::string_view className) {
    KeptInstances& kept = Global<KeptInstances>::Get();
    const std::scoped_lock lock(kept.Mutex);
    JavaObject& instance = kept.ByClass[std::string(className)];
    // Made under the lock, so two threads asking at once get the same instance. If the class is
    // missing this throws and the entry stays null, so the next call tries again.
    if (!instance) instance = JavaClass(className).New();
    return instance;
}

JavaObject CurrentActivity() {
    return Get<IJavaRuntime>().CurrentActivity();
}

void RunOnUiThread(std::function<void()> action) {
    const JavaObject runnable =
        MakeJavaObject("java.lang.Runnable", [&](JavaMembers& members) { members.Method("run", std::move(action)); });
    CurrentActivity().Call("runOnUiThread", runnable);
}

}  // namespace Platform
