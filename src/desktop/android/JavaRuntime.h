// The desktop's side of the Java bridge: the classes that the stand-ins define, the activity and the UI thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tasks/Worker.h"
#include "platform/java/Java.h"
#include "platform/java/JavaMembers.h"

namespace Desktop {

class JavaRuntime final : public Platform::IJavaRuntime {
public:
    /// The class of that name, to add members to. Only before the app launches.
    Platform::JavaMembers& Class(std::string_view name);
    Platform::JavaMembers& Activity() { return *_activity; }

    /// Makes a class unknown, as in a build without its plug-in.
    void RemoveClass(std::string_view name) { _classes.erase(std::string(name)); }

    Worker& UiThread() { return _uiThread; }

    /// Calls a method of one of the app's proxies from the UI thread, as a plug-in does. From any thread.
    template <class... Args>
    void Answer(const Platform::JavaObject& listener, std::string_view method, Args... args) {
        AnswerAfter({}, listener, method, std::move(args)...);
    }

    template <class... Args>
    void AnswerAfter(TimeSpan delay, const Platform::JavaObject& listener, std::string_view method, Args... args) {
        _uiThread.PostAfter(delay, [listener, name = std::string(method), ... values = Platform::JavaValue(args)] {
            listener.Call(name, values...);
        });
    }

    std::shared_ptr<const Platform::JavaMembers> FindClass(std::string_view name) const override;
    Platform::JavaObject CurrentActivity() const override { return Platform::JavaObject(_activity); }

private:
    std::map<std::string, std::shared_ptr<Platform::JavaMembers>, std::less<>> _classes;
    std::shared_ptr<Platform::JavaMembers> _activity = std::make_shared<Platform::JavaMembers>("android.app.Activity");
    Worker _uiThread;
};

}  // namespace Desktop
