// The Java bridge as the app uses it: classes, methods and fields by name.
//
//     const JavaClass packages("com.example.Packages");
//     const bool isThere = packages.Call<bool>("isInstalled", CurrentActivity(), "com.example.app");
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/java/JavaValue.h"

namespace Platform {

/// The device's side of the bridge. Usable from any thread.
class IJavaRuntime {
public:
    virtual ~IJavaRuntime() = default;

    /// Null when there is no such class.
    virtual std::shared_ptr<const JavaMembers> FindClass(std::string_view name) const = 0;
    virtual JavaObject CurrentActivity() const = 0;
};

/// A class, seen as the object that has its static methods and fields.
class JavaClass : public JavaObject {
public:
    /// Throws JavaError when there is no such class.
    explicit JavaClass(std::string_view name);

    /// A class without a constructor is its own one instance, which is all that a plug-in needs.
    template <class... Args>
    JavaObject New(const Args&... args) const {
        return Construct({JavaValue(args)...});
    }

private:
    JavaObject Construct(const JavaArguments& arguments) const;
};

/// An object of the class, made without arguments when it is first asked for and then kept for the run.
JavaObject KeptInstance(std::string_view className);

JavaObject CurrentActivity();

/// Hands the action to the current activity, to run later on Android's UI thread, in the order of the calls.
void RunOnUiThread(std::function<void()> action);

}  // namespace Platform
