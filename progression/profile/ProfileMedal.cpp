/*
 * Shows a region's picture as a medal. The id is stored at once, so MedalID is right even while
 * the sprite is still awaited.
 */
#include "progression/profile/ProfileMedal.h"

#include "engine/ui/Image.h"
#include "ui/ResourceHolder.h"

namespace vorlApp::progression {

void ProfileMedal::SetData(int medalID)
{
    _medalID = medalID;
    engine::WeakRef<ProfileMedal> self(this);
    _loaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([self, medalID](scene::ui::ResourceHolder& resources) {
        if (ProfileMedal* medal = self.Get())
            if (engine::Image* picture = medal->image.Get())
                picture->SetSprite(resources.mapImagesNamed.Item(medalID));
    });
}

void ProfileMedal::SetOpacity(float opacity)
{
    if (engine::Image* picture = image.Get()) {
        // The colour is read, changed and written back so that the tint survives and just the
        // alpha differs.
        engine::Color color = picture->GetColor();
        color.a = opacity;
        picture->SetColor(color);
    }
}

} // namespace vorlApp::progression
