#include "engine/storage/MarkThenDo.h"

#include "engine/storage/PreferenceStore.h"

Task<bool> MarkThenDo(std::function<void()> mark, std::function<void()> act) {
    mark();
    if (!co_await PreferenceStore::Kept()) co_return false;
    act();
    co_return true;
}
