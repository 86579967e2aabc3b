// The app's persistent values, by key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/tasks/Task.h"

/// What changes in a frame is written at its end in one transaction, on a thread of the store's own, so that a kill at
/// any moment finds on disk the state of some frame's end. A write that fails, as on a full disk or against a file that
/// another program keeps locked, is tried again every second. A file that could not be read at the launch is never
/// written over: it is read again every second, on the store's thread, and the engine's start waits for it. An entry
/// has one type, and read as another it gives the fallback; so does a stored integer beyond the range of `GetInt`,
/// which is logged once at the launch and kept as it is. Main thread only.
class PreferenceStore {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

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
