/*
 * Chooses the full sprite on a phone and the thumbnail on anything else, under the same index.
 */
#include "table/themes/catalogues/BackgroundDatabase.h"

#include "core/native/Native.h"

namespace EuchreGame {

Sprite BackgroundDatabase::GetBackgroundSprite(int index) const {
    return TessoraCore::Utilities::Native::IsPhone() ? sprites.at(index) : GetBackgroundSpriteThumbnail(index);
}

}  // namespace EuchreGame
