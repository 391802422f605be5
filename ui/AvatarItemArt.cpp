/*
 * Picks the sprite name for an avatar item by trying the most specific picture first and falling
 * back to the numbered name, which is returned without asking whether the art has it.
 */
#include "ui/AvatarItemArt.h"

#include "engine/art/SpriteLibrary.h"
#include "models/Constants.h"

namespace scene::ui {

std::string AvatarItemArt::PictureName(std::string_view array, int id, const vorlApp::models::Constants* catalogue)
{
    const std::string numbered = std::string(array) + "/" + std::to_string(id);
    const auto* item = catalogue ? catalogue->avatarItems.Find(id) : nullptr;
    // A null catalogue is allowed and ends here.
    if (!item || !IsAvatarArray(array))
        return numbered;
    const std::string kind = array == LAYERS ? "avatarItem/" : "avatarIcon/";
    for (const std::string& name : {kind + item->name, kind + item->slot})
        if (engine::SpriteLibrary::Has(name))
            return name;
    return numbered;
}

} // namespace scene::ui
