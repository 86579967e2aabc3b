/*
 * Forwards each share to a Java class of the plug-in, which is found by its name. One small class
 * per kind of app turns the C++ interface into a Java method name and arguments, and `PluginClass`
 * puts the current activity in front of them. Only Facebook returns outcomes, through a listener
 * object handed over with the call. The other apps are called without any way to answer, so their
 * callbacks stay silent.
 */
#include "engagement/sharing/apps/NativeSharingAndroid.h"

#include <span>
#include <string>
#include <string_view>

#include "engagement/sharing/apps/FacebookSharingListener.h"
#include "platform/java/Java.h"

namespace Tessora::Modules::NativeSharing {
namespace {

using namespace Interfaces;
using Android::FacebookSharingListener;

/// One of the plug-in's classes. Each of their methods takes the activity first.
struct PluginClass {
    // A view, not a copy: the text must outlive the object. The string literals below do.
    std::string_view Name;

    template <class... Args>
    void Call(std::string_view method, const Args&... args) const {
        // The activity is looked up anew for each call, not stored. `Call("shareImage", path,
        // message)` thus reaches Java as `shareImage(activity, path, message)`.
        Platform::KeptInstance(Name).Call(method, Platform::CurrentActivity(), args...);
    }
};

// These names and the method names passed to `Call` are plain text to the compiler. A Java class
// or method renamed on the other side shows up only when the call is made.
constexpr PluginClass FacebookSharing{"com.trelvok.android.nativesharing.FacebookSharing"};
constexpr PluginClass InstagramSharing{"com.trelvok.android.nativesharing.InstagramSharing"};
constexpr PluginClass MessengerSharing{"com.trelvok.android.nativesharing.MessengerSharing"};
constexpr PluginClass TwitterSharing{"com.trelvok.android.nativesharing.TwitterSharing"};
constexpr PluginClass WhatsAppSharing{"com.trelvok.android.nativesharing.WhatsAppSharing"};

class FacebookSharingImpl final : public IFacebookSharing {
    void ShareLink(const std::string& url, TextHandler onSuccess, Handler<> onCancel, TextHandler onError) override {
        FacebookSharing.Call("shareLink", url, CreateListener(onSuccess, onCancel, onError));
    }

    void ShareImage(const Texture& texture, TextHandler onSuccess, Handler<> onCancel, TextHandler onError) override {
        const std::span<const Rgba> pixels = texture.Pixels();
        const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
        FacebookSharing.Call("shareImage", bytes, CreateListener(onSuccess, onCancel, onError));
    }

    void ShareVideo(const std::string& videoPath, TextHandler onSuccess, Handler<> onCancel,
                    TextHandler onError) override {
        FacebookSharing.Call("shareVideo", videoPath, CreateListener(onSuccess, onCancel, onError));
    }

    // Makes a new listener for each share, so that two shares in progress cannot answer to each
    // other's handlers.
    static std::shared_ptr<FacebookSharingListener> CreateListener(const TextHandler& onSuccess,
                                                                   const Handler<>& onCancel,
                                                                   const TextHandler& onError) {
        auto listener = std::make_shared<FacebookSharingListener>();
        listener->OnSuccess.Add(onSuccess);
        listener->OnCancel.Add(onCancel);
        listener->OnError.Add(onError);
        return listener;
    }
};

// Serves both Twitter and Messenger, whose Java classes are called with the same method names. The
// `PluginClass` given at construction is all that tells them apart.
class MultimediaSharingImpl final : public IMultimediaSharing {
public:
    explicit MultimediaSharingImpl(PluginClass plugin) : _plugin(plugin) {}

private:
    // The handlers are dropped, so a caller must not hold anything open until one of them runs.
    void ShareMessage(const std::string& message, Handler<>, Handler<>, Handler<>) override {
        _plugin.Call("shareMessage", message);
    }

    void ShareImage(const std::string& imagePath) override { _plugin.Call("shareImage", imagePath); }

    void ShareImage(const std::string& imagePath, const std::string& message) override {
        // An empty message picks the Java form without a text. With "Hi" the call is
        // `shareImage(activity, path, "Hi")`, with "" it is `shareImage(activity, path)`.
        if (message.empty()) return ShareImage(imagePath);
        _plugin.Call("shareImage", imagePath, message);
    }

    PluginClass _plugin;
};

class WhatsAppSharingImpl final : public IWhatsAppSharing {
    void ShareMessage(const std::string& message, Handler<>, Handler<>, Handler<>) override {
        WhatsAppSharing.Call("shareMessage", message);
    }

    // `WhatsApp()` is not null here, yet this one kind of sharing throws. Testing the pointer is
    // not enough before sharing an image.
    void ShareImage(const std::string& /*imagePath*/) override { throw NotImplemented(); }
};

class InstagramSharingImpl final : public IInstagramSharing {
    // The message is dropped: only the picture's path goes to Instagram.
    void ShareImage(const std::string& imagePath, const std::string& /*message*/) override {
        InstagramSharing.Call("shareImage", imagePath);
    }

    void ShareVideo(const std::string& videoPath) override { InstagramSharing.Call("shareVideo", videoPath); }
};

// Owns the five app objects and lends out plain pointers to them. Those pointers are valid only as
// long as this object lives, and callers must not delete them.
class NativeSharingAndroid final : public INativeSharing {
    IFacebookSharing* Facebook() override { return &_facebook; }
    IMultimediaSharing* Twitter() override { return &_twitter; }
    IWhatsAppSharing* WhatsApp() override { return &_whatsApp; }
    IInstagramSharing* Instagram() override { return &_instagram; }
    IMultimediaSharing* Messenger() override { return &_messenger; }

    FacebookSharingImpl _facebook;
    MultimediaSharingImpl _twitter{TwitterSharing};
    WhatsAppSharingImpl _whatsApp;
    InstagramSharingImpl _instagram;
    MultimediaSharingImpl _messenger{MessengerSharing};
};

}  // namespace

std::unique_ptr<INativeSharing> CreateNativeSharingAndroid() {
    return std::make_unique<NativeSharingAndroid>();
}

}  // namespace Tessora::Modules::NativeSharing
