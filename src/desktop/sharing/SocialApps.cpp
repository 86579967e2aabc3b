/*
 * Routes shares meant for one social app to the common share sheet, with the app's name as the
 * target. The constructor registers Java classes for calls that arrive through the Java bridge,
 * while Post serves callers of the C++ interface. Facebook shares answer a Java listener, Post
 * answers the handler kept by Listen, and shares of the other Java classes report no result.
 */
#include "desktop/sharing/SocialApps.h"

#include <initializer_list>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "base/text/Encoding.h"
#include "base/text/Strings.h"
#include "desktop/sharing/ShareSheet.h"

namespace Desktop {
namespace {

using namespace Platform;
using Context = const JavaObject&;
using Text = const std::string&;

/// A file is shown by its path, below the text.
void Show(const Device& device, Text app, Text text, Text file = {}, const Handler<ShareResult>& onResult = {}) {
    // Trimming removes the blank lines that are left over when either the text or the file is
    // empty.
    ShowShareSheet(device, {.Text = Trim(text + "\n\n" + file), .TargetPackage = app}, onResult);
}

JavaMembers& ClassOf(const Device& device, Text app) {
    return device.Java.Class(fmt::format("com.trelvok.android.nativesharing.{}Sharing", app));
}

void DefineApp(const Device& device, Text app) {
    // The name is copied into the function: it arrives as a reference to a temporary string that
    // is gone once the constructor's loop moves on.
    const auto share = [&device, app](Context, Text textOrFile) { Show(device, app, textOrFile); };
    ClassOf(device, app)
        .Method("shareMessage", share)
        .Method("shareVideo", share)
        .Method("shareImage", share)
        .Method("shareImage", [&device, app](Context, Text path, Text message) { Show(device, app, message, path); });
}

void DefineFacebook(const Device& device) {
    const auto share = [&device](Context, Text what, const JavaObject& listener) {
        Show(device, "Facebook", what, {}, [&device, listener](ShareResult result) {
            // Whatever is not Shared reaches the Java listener as a cancellation.
            if (result != ShareResult::Shared) return device.Java.Answer(listener, "onCancel");
            device.Java.Answer(listener, "onSuccess", "local-post");
        });
    };
    const auto shareImage = [share](Context context, Text pixels, const JavaObject& listener) {
        // The image data is not decoded or shown. 2048 bytes become the text "A picture of 2048
        // bytes", which is then shared like a link.
        share(context, fmt::format("A picture of {} bytes", pixels.size()), listener);
    };
    ClassOf(device, "Facebook").Method("shareLink", share).Method("shareVideo", share).Method("shareImage", shareImage);
}

}  // namespace

SocialApps::SocialApps(const Device& device) : _device(device) {
    DefineFacebook(device);
    for (const char* app : {"Instagram", "Messenger", "Twitter", "WhatsApp"}) DefineApp(device, app);
}

void SocialApps::Listen(SocialApp app, Handler<PostOutcome> listener) {
    // There is one listener for an app, and a later call replaces the earlier one.
    _listeners[app] = std::move(listener);
}

void SocialApps::Post(SocialApp app, const SocialPost& post) {
    ShareRequest request{.Text = Trim(post.Text + "\n\n" + post.ImagePath + post.GifUrl),
                         .TargetPackage = EnumName(app)};
    if (!post.ImageBase64.empty()) request.Picture = {"Image.png", FromBase64(post.ImageBase64)};
    // The listener is copied when the sheet is shown, so a later Listen does not affect a sheet
    // that is already open.
    ShowShareSheet(_device, request, [listener = _listeners[app]](ShareResult result) {
        // A picture that could not be saved also arrives here as NotShared, and so counts as
        // Canceled.
        listener(result == ShareResult::Shared ? PostOutcome::Successful : PostOutcome::Canceled);
    });
}

}  // namespace Desktop
