/*
 * Fills one history row from a transport entry, choosing picture, colour, sign and texts by the
 * entry's result string. Rows can be bound again to other entries, so each call sets every part
 * anew instead of relying on what the row showed before.
 */
#include "map/TransportEntry.h"

#include "core/App.h"
#include "core/Utilities.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/ResourceHolder.h"

namespace vorlApp::map {

void TransportEntry::SetData(const core::actions::GetTransports::TransportEntry& entry, const std::string& ware)
{
    _type = ware;
    _data = entry;
    const std::string& result = entry.result;
    // Drops the request of the previous entry first, or its late picture could replace the one
    // chosen below.
    _iconLoaded.Reset();
    if (engine::Image* icon = resultIcon.Get()) {
        if (result == "arrival" || result == "unload") {
            // For the ware "whisky" an arrival gives "whiskyTransport" and an unload
            // "whiskyDepot".
            const std::string name = ware + (result == "arrival" ? "Transport" : "Depot");
            // The weak reference lets the callback run harmlessly after the image is gone.
            engine::WeakRef<engine::Image> picture = icon;
            _iconLoaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([picture, name](scene::ui::ResourceHolder& holder) {
                if (engine::Image* shown = picture.Get())
                    shown->SetSprite(holder.buildingIconsNamed.Item(name));
            });
        } else if (result == "return") {
            icon->SetSprite(returnIcon);
        } else if (result == "block" || result == "unblock") {
            icon->SetSprite(blockIcon);
        } else if (result == "robbery") {
            icon->SetSprite(robberyIcon);
        } else if (result == "patrol") {
            icon->SetSprite(patrolIcon);
        } else {
            // Takes "razzia" and also any result not named above.
            icon->SetSprite(razziaIcon);
        }
        // A half turn about the vertical axis flips the picture; other results need the identity
        // to undo an earlier flip.
        const bool mirrored = result == "arrival" || result == "return";
        icon->GetTransform().SetLocalRotation(mirrored ? engine::Quaternion::Euler(0, 180, 0) : engine::Quaternion::IDENTITY);
    }
    // A block is coloured as a loss but gets no minus, unlike a razzia or patrol: 40 shows as
    // "-40" for a patrol and as "40" for a block.
    const bool loss = result == "razzia" || result == "patrol" || result == "block";
    if (engine::Text* text = amount.Get()) {
        text->SetColor(loss ? LOSS_COLOR : SUCCESS_COLOR);
        const bool minus = result == "razzia" || result == "patrol";
        text->SetText((minus ? "-" : "") + std::to_string(entry.amount));
    }
    if (engine::Text* text = resultText.Get())
        text->SetText(models::Localization::Get("outpost.list.result." + result));
    if (engine::Text* text = dt.Get())
        text->SetText(core::Utilities::GetNaturalTime(entry.dt, App::ServerNow(), engine::TimeZoneChoice::Local));
}

} // namespace vorlApp::map
