// The app's persistent values, by key.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "base/Event.h"
#include "engine/tasks/Task.h"

/// The values that a numeric key may hold, both ends included. A float must be finite too.
template <class T>
struct KeyRange {
    T Min = std::numeric_limits<T>::lowest();
    T Max = std::numeric_limits<T>::max();

    /// What a value that falls outside should have been, as the log says it.
    std::string Expected() const {
        const char* type = std::is_integral_v<T> ? "an integer" : "a number";
        if (Min == std::numeric_limits<T>::lowest() && Max == std::numeric_limits<T>::max()) {
            return fmt::format("where {} belongs", type);
        }
        return fmt::format("where {} from {} to {} belongs", type, Min, Max);
    }
};

/// What changes in a frame is written at its end in one transaction, on a thread of the store's own, so that a kill at
/// any moment finds on disk the state of some frame's end. A write that fails, as on a full disk or against a file that
/// another program keeps locked, is tried again every second. A file that could not be read at the launch is never
/// written over: it is read again every second, on the store's thread, and the engine's start waits for it. An entry
/// has one type. A number read as one of another type, or outside the range that its key allows, is damage: it is set
/// aside as "KEY.damaged-N", which nothing reads, and logged, so that it is told once, and the read gives the
/// fallback. So is a stored integer beyond the range of an `int`, at the launch. Main thread only.
class PreferenceStore {
public:
    template <class T>
    using Range = KeyRange<T>;

    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0, Range<int> range = {});
    static float GetFloat(std::string_view key, float fallback = 0, Range<float> range = {});
    /// Nothing when the key is missing, or was damaged and has just been set aside.
    static std::optional<int> FindInt(std::string_view key, Range<int> range = {});
    static std::optional<float> FindFloat(std::string_view key, Range<float> range = {});

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    /// False while a file that could not be read at the launch, one that another program holds locked, say, has not
    /// been read since; it is tried again every second. What is changed until then gives way to what the file holds.
    /// After `OutsideWait::Limit` in all, counted from the first reading and only while the app is in the foreground,
    /// it is given up: the run goes on without it, and nothing of the run is written over it.
    static bool IsRead();

    static bool HasKey(std::string_view key);
    /// Whether the key holds a text, rather than a number or nothing.
    static bool HoldsText(std::string_view key);
    /// Whether an earlier run left that key behind, whatever has happened to it since.
    static bool HadKeyAtLaunch(std::string_view key);
    /// In alphabetical order.
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    /// Moves the key's value, whatever its type and width, to the first free "KEY.damaged-N", which nothing reads, and
    /// gives that key.
    static std::string SetAside(std::string_view key);
    /// Sets the value aside and logs it, with what is wrong with it, as "the stored KEY holds VALUE, PROBLEM".
    static void SetAsideAsDamaged(std::string_view key, std::string_view problem);
    static void DeleteAll();

    /// Writes all changes or none, at once, or, during a frame, with the rest of the frame's at its end. Gives whether
    /// every change is on disk now. A failure is logged once until a write succeeds, and is tried again. The main
    /// thread waits for a lock that another program holds for `OutsideWait::MainThreadLockLimit` at most since the last
    /// frame began, a write under way on the store's thread included, and a save that cannot finish by then fails.
    static bool Save();
    /// Ends once everything changed so far is on disk, and gives true; a write that fails keeps it waiting until one
    /// succeeds. Gives false, at once or when it comes to that, when it never can be in this run: without a file, with
    /// one given up on, and once sealed. What is done once only, and must not be done again, waits for its mark so.
    static Task<bool> Kept();
    /// How many saves of this run have reached the disk.
    static int WriteCount();

    /// Raised on the main thread just before what has changed is handed to the disk. A value that is not worth a write
    /// of its own, such as a counter that changes every few seconds, may be set then, and goes with the rest.
    static Event<>& Writing();

    /// Raised on the main thread when a change could not reach the disk or the file could not be read: once, and once
    /// again for each later failure after progress has been kept since.
    static Event<>& CannotKeep();

    /// For the rest of this run nothing is written, so a data folder that has been wiped stays empty.
    static void Seal();
    /// Seals the store, and deletes every entry and every file that has held them. Throws when a file stays.
    static void Erase();

private:
    friend class Engine;

    static void BeginFrame();
    static void EndFrame();
};
