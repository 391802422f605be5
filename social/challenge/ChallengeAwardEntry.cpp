/*
 * Shows one award: the amount is set at once, the picture by the handler given to
 * LoadResourceEvent.
 */
#include "social/challenge/ChallengeAwardEntry.h"

#include "core/Utilities.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ResourceHolder.h"

namespace vorlApp::social {

void ChallengeAwardEntry::SetData(const std::string& type, int amount)
{
    _type = type;
    if (amountText)
        amountText->SetText(amount == UNKNOWN ? "?" : core::Utilities::ShortNum(amount));
    // The handler holds a weak reference and its own copy of the type, so it needs nothing from
    // this entry.
    engine::WeakRef<engine::Image> image = iconImage;
    _pictureLoaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([image, type](scene::ui::ResourceHolder& holder) {
        if (image)
            image->SetSprite(holder.rewardImagesNamed[type]);
    });
}

} // namespace vorlApp::social
