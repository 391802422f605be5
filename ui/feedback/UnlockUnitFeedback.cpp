/*
 * Announces an unlocked unit. InitFromEvent finds the unit in the catalogue by its type and
 * SetData fills in name, icons and skinned picture; the last arrives through a callback.
 */
#include "ui/feedback/UnlockUnitFeedback.h"

#include <string>

#include "base/Debug.h"
#include "core/serverEvent/UnlockUnitEvent.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

using vorlApp::core::Debug;
using vorlApp::models::Models;

UnlockUnitFeedback::UnlockUnitFeedback() : AbstractFeedback(&sound::Sound::VICTORY) {}

AbstractFeedback& UnlockUnitFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const std::string& type = As<vorlApp::core::serverEvent::UnlockUnitEvent>(e, TYPE_NAME).unitType;
    auto con = Models::con();
    // Null both when there is no catalogue and when it lacks the type; either way the else branch
    // logs it and shows the raw type in capitals.
    const vorlApp::models::constants::Unit* unit = con ? con->units.Find(type) : nullptr;
    if (unit) {
        SetData(*unit);
    } else {
        Debug::LogError("unlocked unit '" + type + "' is not in the catalogue");
        if (titleText)
            titleText->SetText(engine::Culture::Current().ToUpper(type));
    }
    return *this;
}

void UnlockUnitFeedback::SetData(const vorlApp::models::constants::Unit& unit)
{
    if (titleText)
        titleText->SetText(engine::Culture::Current().ToUpper(unit.GetTitle()));
    // Both images get the same sprite; nothing here flips the second one.
    for (engine::Image* image : {iconImage.Get(), mirroredIcon.Get()})
        if (image && unit.typeIcon)
            image->SetSprite(unit.typeIcon);
    auto con = Models::con();
    auto user = Models::user();
    std::string skin = user ? user->currentSkin() : "default";
    // Find is dereferenced below, so the skin must be known first. On this return the title and
    // icons are already set, and only the unit's pictures are left out.
    if (!con || !con->skinItems.Contains(skin)) {
        Debug::LogError("skin '" + skin + "' of the player is not in the catalogue");
        return;
    }
    // The callback captures this, so its subscription is kept in a member of the popup. The images
    // are checked inside the callback, as they may be gone by the time it runs.
    _picturesLoaded = unit.GetSkinnedImage(con->skinItems.Find(skin)->type, [this](const vorlApp::models::Picture& picture) {
        for (engine::Image* image : {unitImage.Get(), mirroredImage.Get()})
            if (image)
                image->SetSprite(picture);
    });
}

} // namespace scene::ui
