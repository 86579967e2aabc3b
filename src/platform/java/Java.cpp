#include "platform/java/Java.h"

#include <utility>

#include <fmt/format.h>

#include "platform/Platform.h"
#include "platform/java/JavaMembers.h"

namespace Platform {

JavaClass::JavaClass(std::string_view name) : JavaObject(Platform::Get<IJavaRuntime>().FindClass(name)) {
    if (!*this) throw JavaError(fmt::format("There is no Java class {}.", name));
}

JavaObject JavaClass::Construct(const JavaArguments& arguments) const {
    if (arguments.empty() && !Members().HasMethod(JavaMembers::Constructor, 0)) return *this;
    return Invoke(JavaMembers::Constructor, arguments).As<JavaObject>();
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
