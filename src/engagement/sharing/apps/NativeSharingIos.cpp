/*
 * Adapts the sharing interfaces to the static functions in `IosSharing.h`. Twitter and WhatsApp
 * pass their message callbacks on, while Messenger has none to pass to. Kinds of sharing that an
 * app lacks throw `NotImplemented`, and Facebook is left null as a whole.
 */
#include "engagement/sharing/apps/NativeSharingIos.h"

#include <string>

#include "base/Files.h"
#include "base/text/Encoding.h"
#include "engagement/sharing/apps/IosSharing.h"

namespace Tessora::Modules::NativeSharing {
namespace {

using namespace Interfaces;
using namespace iOS;

class MessengerSharingImpl final : public IMultimediaSharing {
    static constexpr const char* ShareImageNotImplementedException =
        "Image sharing is not implemented for this app on iOS";

    // The handlers are dropped, since the function below takes only the text. None of them ever
    // runs.
    void ShareMessage(const std::string& message, Handler<>, Handler<>, Handler<>) override {
        MessengerSharing::ShareMessage(message);
    }

    void ShareImage(const std::string& /*imagePath*/) override {
        throw NotImplemented(ShareImageNotImplementedException);
    }
    // Goes through the other overload, so both forms throw with the same text.
    void ShareImage(const std::string& imagePath, const std::string& /*message*/) override { ShareImage(imagePath); }
};

class WhatsAppSharingImpl final : public IWhatsAppSharing {
    void ShareMessage(const std::string& message, Handler<> onSuccess, Handler<> onCancel,
                      Handler<> onFailure) override {
        // The braces fill `PostCallbacks` by position: success, cancel, failure.
        WhatsAppSharing::ShareMessage(message, {onSuccess, onCancel, onFailure});
    }

    void ShareImage(const std::string& imagePath) override { WhatsAppSharing::ShareImage(imagePath); }
};

class InstagramSharingImpl final : public IInstagramSharing {
    void ShareImage(const std::string& imagePath, const std::string& message) override {
        InstagramSharing::ShareImage(imagePath, message);
    }

    void ShareVideo(const std::string& /*videoPath*/) override { throw NotImplemented(); }
};

class TwitterSharingImpl final : public IMultimediaSharing {
    void ShareMessage(const std::string& message, Handler<> onSuccess, Handler<> onCancel,
                      Handler<> onFailure) override {
        TwitterSharing::ShareMessage(message, {onSuccess, onCancel, onFailure});
    }

    // The empty second argument selects the overload below, which encodes the picture and posts it
    // with an empty text.
    void ShareImage(const std::string& imagePath) override { ShareImage(imagePath, {}); }

    void ShareImage(const std::string& imagePath, const std::string& message) override {
        TwitterSharing::ShareImage(EncodeImage(imagePath), message);
    }

    // Reads and decodes the whole file and encodes it again, so the plug-in gets a PNG whatever
    // format the file had. Base64 turns 3 bytes into 4 characters: a PNG of 300,000 bytes becomes
    // 400,000 characters. All of it happens before the post starts, on the caller's thread.
    static std::string EncodeImage(const std::string& imagePath) {
        return ToBase64(Texture::Decode(ReadFile(imagePath)).EncodePng());
    }
};

// Does not override `Facebook()`, which therefore stays null on iOS and must be tested before use.
// The other pointers are lent out and end with this object.
class NativeSharingIos final : public INativeSharing {
    IMultimediaSharing* Twitter() override { return &_twitter; }
    IWhatsAppSharing* WhatsApp() override { return &_whatsapp; }
    IInstagramSharing* Instagram() override { return &_instagram; }
    IMultimediaSharing* Messenger() override { return &_messenger; }

    TwitterSharingImpl _twitter;
    WhatsAppSharingImpl _whatsapp;
    InstagramSharingImpl _instagram;
    MessengerSharingImpl _messenger;
};

}  // namespace

std::unique_ptr<INativeSharing> CreateNativeSharingIos() {
    return std::make_unique<NativeSharingIos>();
}

}  // namespace Tessora::Modules::NativeSharing
