/*
 * Fills one medal tile. SetData writes the title at once and leaves the picture to the resource
 * event; Unlocked can be called before or after that, since it touches nothing but the image's
 * alpha.
 */
#include "progression/profile/Medal.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "town/PageParts.h"
#include "ui/ResourceHolder.h"

namespace vorlApp::progression {

void Medal::SetData(int id)
{
    medalID = id;
    town::PageParts::SetText(title.Get(), models::Localization::Get("map.region." + std::to_string(id)));
    // The weak reference lets the callback do nothing when the tile is gone by the time the
    // sprites arrive.
    engine::WeakRef<Medal> self(this);
    _loaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([self, id](scene::ui::ResourceHolder& resources) {
        if (Medal* medal = self.Get())
            if (engine::Image* picture = medal->image.Get())
                picture->SetSprite(resources.mapImagesNamed.Item(id));
    });
}

void Medal::Unlocked(bool unlocked)
{
    if (engine::Image* picture = image.Get()) {
        engine::Color color = picture->GetColor();
        color.a = unlocked ? 1.0f : 0.25f;
        picture->SetColor(color);
    }
}

} // namespace vorlApp::progression
