/*
 * Provides one way of sharing per platform and picks it at run time. Android sends everything
 * through the share sheet, aimed at a package when an app was chosen. iOS sends a chosen app's
 * text through `NativeSharing` and uses the share sheet only for the chooser. In the editor and
 * elsewhere nothing is shared, but the callbacks still run, so that calling code can go on.
 */
#include "engagement/sharing/platforms/SharePlatformFactory.h"

#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "core/native/Native.h"
#include "engagement/sharing/platforms/SharingHelpers.h"

namespace Tessora::Modules::Sharing {
namespace {

using Tessora::Sharing::OpenShareSheet;
using Tessora::Sharing::PictureOf;
using TessoraCore::Utilities::Native;
using Text = const std::string&;
using Priorities = const std::vector<std::string>&;

// Fits a handler that only wants to know the sheet has gone to one that gets a result. Shared or
// not, `onClosed` runs.
Handler<bool> Closing(Handler<> onClosed) {
    return [onClosed = std::move(onClosed)](bool) { onClosed(); };
}

class AndroidSharePlatform final : public ISharePlatform {
    // Both ids are Android package names. `Share` also uses them as the target of the sheet, so
    // changing one changes where a share goes.
    std::string FacebookMessengerId() const override { return "com.facebook.orca"; }
    std::string WhatsAppId() const override { return "com.whatsapp"; }

    void Share(SharingApp app, Text text, const Sprite& image, Handler<bool> callback) override {
        // The choice has two ways: any app but WhatsApp goes to Messenger. The picture goes along
        // only for WhatsApp; for Messenger an empty sprite takes its place, which `PictureOf`
        // turns into no picture at all.
        const bool isWhatsApp = app == SharingApp::whatsapp;
        OpenShareSheet({.Text = text,
                        .Picture = PictureOf(isWhatsApp ? image : Sprite()),
                        .TargetPackage = isWhatsApp ? WhatsAppId() : FacebookMessengerId()},
                       std::move(callback));
    }

    void ShowChooser(Text title, Text message, Text subject, const Sprite& image, Priorities,
                     Handler<> onClosed) override {
        OpenShareSheet({.Title = title, .Subject = subject, .Text = message, .Picture = PictureOf(image)},
                       Closing(std::move(onClosed)));
    }
};

class IosSharePlatform final : public ISharePlatform {
public:
    // Keeps a reference only, so `sharing` must outlive this object.
    explicit IosSharePlatform(NativeSharing::NativeSharing& sharing) : _sharing(sharing) {}

private:
    std::string FacebookMessengerId() const override { return "fb-messenger"; }
    std::string WhatsAppId() const override { return "whatsapp"; }

    void Share(SharingApp app, Text text, const Sprite& /*image*/, Handler<bool> callback) override {
        // Makes a handler with a fixed answer out of the one callback: success tells true, cancel
        // and failure both tell false. The inner lambda copies `callback`, which it must, as the
        // outcome can come after `Share` has returned.
        const auto reporting = [&callback](bool isShared) { return [callback, isShared] { callback(isShared); }; };
        // Sends the text alone. Messenger's implementation on iOS drops its handlers, so for that
        // app the callback never runs.
        Target(app).ShareMessage(text, reporting(true), reporting(false), reporting(false));
    }

    void ShowChooser(Text /*title*/, Text message, Text /*subject*/, const Sprite& image, Priorities,
                     Handler<> onClosed) override {
        Tessora::Sharing::Ios::SharingIosHelper::ShowChooser(message, image, Closing(std::move(onClosed)));
    }

    // Both pointers are followed without a test. That holds because this class is made only on
    // iOS, where `NativeSharingIos` supplies both apps.
    NativeSharing::Interfaces::IMessageSharing& Target(SharingApp app) const {
        if (app == SharingApp::whatsapp) return *_sharing.WhatsApp();
        return *_sharing.Messenger();
    }

    NativeSharing::NativeSharing& _sharing;
};

class DummySharePlatform : public ISharePlatform {
    std::string FacebookMessengerId() const override { return {}; }
    std::string WhatsAppId() const override { return {}; }

    // Reports success before `Share` returns, so the caller's callback must be ready to run inside
    // the call.
    void Share(SharingApp, Text, const Sprite&, Handler<bool> callback) override { callback(true); }
    void ShowChooser(Text, Text, Text, const Sprite&, Priorities, Handler<> onClosed) override {
        Log::Info("Show chooser");
        onClosed();
    }
};

// Takes the empty ids and the instant success from `DummySharePlatform`; only the chooser differs,
// by logging what would have been shared.
class EditorSharePlatform final : public DummySharePlatform {
    void ShowChooser(Text title, Text message, Text subject, const Sprite& /*image*/, Priorities,
                     Handler<> onClosed) override {
        Log::Info("Sharing:\n{0}\n{1}\n{2}", title, subject, message);
        Log::Info("Show app chooser");
        onClosed();
    }
};

}  // namespace

std::unique_ptr<ISharePlatform> SharePlatformFactory::Create(NativeSharing::NativeSharing& sharing) {
    if (Native::IsEditor()) return std::make_unique<EditorSharePlatform>();
    if (Native::IsAndroid()) return std::make_unique<AndroidSharePlatform>();
    // The only branch that uses `sharing`, and the object made here holds on to it.
    if (Native::IsIos()) return std::make_unique<IosSharePlatform>(sharing);
    return std::make_unique<DummySharePlatform>();
}

}  // namespace Tessora::Modules::Sharing
