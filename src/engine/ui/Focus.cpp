/*
 * Keeps a single handle to the focused component for the whole app and tells the old holder when
 * it loses the focus.
 */
#include "engine/ui/Focus.h"

#include <utility>

#include "base/Global.h"
#include "engine/app/UncaughtErrors.h"

namespace {

struct FocusState {
    Handle<Component> Holder;
};

}  // namespace

Component* Focus::Holder() {
    return Global<FocusState>::Get().Holder.Get();
}

void Focus::Give(Component& holder) {
    if (Holder() == &holder) return;
    Clear();
    Global<FocusState>::Get().Holder = holder;
}

void Focus::Clear() {
    // The handle is emptied before OnFocusLost runs, so that callback already finds nothing
    // focused.
    auto* old = dynamic_cast<KeyListener*>(std::exchange(Global<FocusState>::Get().Holder, nullptr).Get());
    if (old) UncaughtErrors::Guard([old] { old->OnFocusLost(); });
}

void Focus::TakeFrom(const Component& holder) {
    if (Holder() == &holder) Clear();
}
