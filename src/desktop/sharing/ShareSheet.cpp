/*
 * Turns a share request into a dialog whose Copy button puts the text on the clipboard and writes
 * any picture to the outbox. Requests come in through Open or through the Java method OpenChooser,
 * and both end in ShowShareSheet, which journals the request before it shows anything. The buttons
 * run later, so they work on their own copies of the request and of the result handler.
 */
#include "desktop/sharing/ShareSheet.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/window/Clipboard.h"
#include "kit/Content.h"

namespace Desktop {
namespace {

using Platform::SharedPicture;
using Platform::ShareRequest;
using Platform::ShareResult;

constexpr const char* PictureFileName = "Image.png";
constexpr float PreviewHeight = 150;

std::string TitleOf(const ShareRequest& request) {
    // The request's own title wins. Otherwise a target "Twitter" gives "Share with Twitter", and
    // no target gives plain "Share".
    if (!request.Title.empty()) return request.Title;
    return request.TargetPackage.empty() ? "Share" : "Share with " + request.TargetPackage;
}

std::string FootnoteOf(const ShareRequest& request) {
    std::string footnote = "Nothing is sent from here. Copy the text and paste it wherever you like.";
    if (request.Picture) footnote += " That also saves the picture in device/outbox, in the game's data folder.";
    return footnote;
}

void AddPreview(SceneObject& column, const SharedPicture& picture) {
    SceneObject& preview = column.AddChild("SharedPicture");
    preview.Add<Image>(Sprite(std::make_shared<Texture>(Texture::Decode(picture.Png))));
    Kit::FixHeight(preview, PreviewHeight);
}

/// Whether all of it was handed over: a picture that cannot be saved is told, and the share has failed.
bool HandOver(const Device& device, const ShareRequest& request) {
    // The text is copied before the picture is tried, so it is on the clipboard even when the
    // share fails, as the dialog below tells the player.
    Clipboard::SetText(request.Text);
    if (!request.Picture) return true;
    try {
        // Only the last part of the name is used, so "shots/today/a.png" is written as "a.png"
        // directly in the outbox.
        WriteFile(device.Folder.Outbox() / std::filesystem::path(request.Picture->FileName).filename(),
                  request.Picture->Png);
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Warning("The shared picture could not be saved: {}", error.what());
        device.Dialogs.Show({.Title = "Not shared",
                             .Message = "The text was copied, but the picture could not be saved in device/outbox, "
                                        "in the game's data folder.",
                             .Buttons = {{"OK"}}});
        return false;
    }
}

}  // namespace

ShareSheet::ShareSheet(const Device& device) : _device(device) {
    using Text = const std::string&;
    // Captures the device and not this object, as the Java class table keeps the function. The
    // fifth argument is accepted to fit the Java signature and is not used.
    const auto openChooser = [&device](Text title, Text message, Text subject, Text png,
                                       const std::vector<std::string>&) {
        ShareRequest request{.Title = title, .Subject = subject, .Text = message};
        // The Java call carries bytes but no file name, so the picture gets a fixed one. Empty
        // bytes mean a share without a picture.
        if (!png.empty()) request.Picture = {PictureFileName, png};
        ShowShareSheet(device, request);
    };
    device.Java.Class("com.tessora.SharingAndroidHelper").Method("OpenChooser", openChooser);
}

void ShareSheet::Open(const ShareRequest& request, Handler<ShareResult> onResult) {
    ShowShareSheet(_device, request, onResult);
}

void ShowShareSheet(const Device& device, const ShareRequest& request, const Handler<ShareResult>& onResult) {
    device.Journal.Record("share", "open_sheet",
                          {{"target", request.TargetPackage},
                           {"title", request.Title},
                           {"subject", request.Subject},
                           {"text", request.Text},
                           {"file", request.Picture ? request.Picture->FileName : ""}});

    // The request and the handler are copied because the dialog outlives this call. The device is
    // held by reference and must outlive the dialog.
    const auto copy = [&device, request, onResult] {
        onResult(HandOver(device, request) ? ShareResult::Shared : ShareResult::NotShared);
    };
    // Serves both the Cancel button and the back action, so leaving the dialog either way reports
    // NotShared.
    const auto cancel = [onResult] { onResult(ShareResult::NotShared); };
    Dialog dialog{.Title = TitleOf(request),
                  .Message = request.Text,
                  .Footnote = FootnoteOf(request),
                  .Buttons = {{"Copy", copy}, {"Cancel", cancel}},
                  .OnBack = cancel};
    if (request.Picture) {
        // The picture is copied into the function, which runs only when the dialog builds its
        // content. Without a picture AddContent stays unset.
        dialog.AddContent = [picture = *request.Picture](SceneObject& column) { AddPreview(column, picture); };
    }
    device.Dialogs.Show(std::move(dialog));
}

}  // namespace Desktop
