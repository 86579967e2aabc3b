// Process-wide state that can be thrown away, so that the app can quit and launch again within one process.
#pragma once

#include <atomic>
#include <mutex>

/// Keeps the order in which the slots were filled.
class GlobalSlots {
public:
    /// Empties every slot, the newest first. No other thread may be using one.
    static void Clear();

private:
    template <class>
    friend class Global;

    static std::recursive_mutex& Mutex();
    static void Remember(void (*clear)());
};

/// The one `T` of the process, made on first use from any thread. Guarding what is inside it is up to `T`.
template <class T>
class Global {
public:
    static T& Get() {
        if (T* value = Find()) return *value;
        const std::scoped_lock lock(GlobalSlots::Mutex());
        if (!Find()) {
            _value.store(new T(), std::memory_order_release);
            GlobalSlots::Remember([] { delete _value.exchange(nullptr); });
        }
        return *Find();
    }

    /// Null while nothing has used the slot.
    static T* Find() { return _value.load(std::memory_order_acquire); }

private:
    static inline std::atomic<T*> _value = nullptr;
};
