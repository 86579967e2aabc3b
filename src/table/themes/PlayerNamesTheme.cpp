/*
 * Keeps one name for each of the four seats. Loading repairs the stored list, so that the lookups
 * by seat can count on an entry, and a rename is cut to length, saved and then announced.
 */
#include "table/themes/PlayerNamesTheme.h"

#include <algorithm>

#include "base/Global.h"
#include "base/text/Unicode.h"
#include "game/data/StoredRecord.h"

namespace EuchreGame {

PlayerNamesTheme::Entry* PlayerNamesTheme::NamesData::GetEntry(Seat seat) {
    // Should a seat be stored twice, its first entry is the one read and renamed.
    const auto found = std::ranges::find(entries, seat, &Entry::seat);
    return found != entries.end() ? &*found : nullptr;
}

Event<Seat, const std::string&>& PlayerNamesTheme::OnChangeName() {
    struct Changed : Event<Seat, const std::string&> {};
    return Global<Changed>::Get();
}

void PlayerNamesTheme::OnAwake() {
    _data = LoadStoredRecord<NamesData>(DataCacheKey).value_or(NamesData());
    // Dropping these entries before the defaults are filled in lets their seats get a standard
    // name below.
    std::erase_if(_data.entries, [](const Entry& entry) { return !IsNamed(entry.seat) || entry.name.empty(); });
    for (Entry& entry : _data.entries) entry.name = ValidateName(entry.name);
    // If only Left was stored, this adds Bottom, Top and Right.
    for (const Entry& standard : NamesData().entries) {
        if (!_data.GetEntry(standard.seat)) _data.entries.push_back(standard);
    }
}

void PlayerNamesTheme::SetName(Seat seat, std::string_view name) {
    if (name.empty()) return;
    _data.GetEntry(seat)->name = ValidateName(name);
    DataCache::SaveData(DataCacheKey, _data);
    DispatchNames();
}

std::string PlayerNamesTheme::ValidateName(std::string_view name) const {
    return TruncateUtf16(name, maxCharacters);
}

void PlayerNamesTheme::DispatchNames() const {
    for (const Entry& entry : _data.entries) OnChangeName().Raise(entry.seat, entry.name);
}

}  // namespace EuchreGame
