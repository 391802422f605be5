/*
 * Puts an achievement's sprite on the Image of the component's own object once the resources are
 * there. The image is looked up when the callback runs, so it may be added after this component.
 */
#include "progression/profile/ProfileAchievement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Image.h"
#include "ui/ResourceHolder.h"

namespace vorlApp::progression {

void ProfileAchievement::SetData(int acvID, int)
{
    engine::WeakRef<ProfileAchievement> self(this);
    _loaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([self, acvID](scene::ui::ResourceHolder& resources) {
        if (ProfileAchievement* icon = self.Get())
            if (auto* image = icon->GetGameObject().GetComponent<engine::Image>())
                image->SetSprite(resources.achievementsNamed.Item(acvID));
    });
}

} // namespace vorlApp::progression
