/*
 * Both calls go through one helper that invokes a method of the Java share object by name; they
 * differ only in that name, and each hands over the current activity and the text.
 */
#include "core/native/plugins/ShareDialog.h"

#include "core/native/plugins/Utils.h"
#include "core/native/utils/NativeAndroid.h"
#include "platform/java/Java.h"

namespace Tessora::Modules::NativePlugins::Android {
namespace {

void StartIntent(std::string_view method, std::string_view text) {
    using TessoraCore::Utilities::Android::NativeAndroid;
    Platform::KeptInstance(Utils::NativeShareClassName).Call(method, NativeAndroid::CurrentActivity(), text);
}

}  // namespace

void ShareDialog::ShareApp(std::string_view prependedMessage) {
    StartIntent("startPlayStoreIntent", prependedMessage);
}

void ShareDialog::ShareMessage(std::string_view message) {
    StartIntent("startCustomIntent", message);
}

}  // namespace Tessora::Modules::NativePlugins::Android
