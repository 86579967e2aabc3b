#include "engine/window/FramePacer.h"

#include <algorithm>

namespace {

using Seconds = std::chrono::duration<double>;

constexpr int UsualRate = 60;
/// Enough for a fade that moves each colour by less than what the eye sees from one frame to the next.
constexpr int SlowChangeRate = 30;
constexpr std::chrono::milliseconds Tolerance{4};
constexpr std::chrono::seconds DozesAfter{2};
constexpr Seconds LongestNap{0.25};

}  // namespace

FramePacer::Moment FramePacer::NextFrame(int targetRate) const {
    const int usual = targetRate > 0 ? targetRate : UsualRate;
    const int rate = _isChangingSlowly ? std::max(std::min(usual, SlowChangeRate), usual / 2) : usual;
    const auto beat = Moment::duration(std::chrono::seconds(1)) / rate;
    if (!IsDozing()) return _lastFrame + beat;

    // Waking a beat early gives the demanded frame an ordinary length, so that what starts in it does not jump ahead.
    const Seconds nap = _demand ? std::min<Seconds>(Seconds(*_demand) - beat, LongestNap) : LongestNap;
    return _lastFrame + std::max(beat, std::chrono::round<Moment::duration>(nap));
}

bool FramePacer::IsDozing() const {
    return _lastFrame - _lastActivity > DozesAfter;
}

void FramePacer::NoteFrame(Moment due, Moment now) {
    _lastFrame = now - due < Tolerance ? due : now;
}
