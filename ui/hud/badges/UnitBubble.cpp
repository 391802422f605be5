#include "ui/hud/badges/UnitBubble.h"

#include "engine/ui/Image.h"
#include "models/Town.h"
#include "models/UnitClass.h"

namespace scene::ui {

using vorlApp::models::UnitClass;

void UnitBubble::Awake()
{
    _image = GetComponent<engine::Image>();
    ABadge::Awake();
}

vorlApp::models::ChangeSubscription UnitBubble::Subscribe()
{
    return vorlApp::models::Town::Changed.Add(Refresher());
}

void UnitBubble::Refresh()
{
    WriteCount(caption.Get(), UnitClass::BATTLE.GetUnitCount());
    if (engine::Image* image = _image.Get())
        image->SetSprite(UnitClass::BATTLE.GetRecruitableUnitCount() > 0 ? warning : normal);
}

} // namespace scene::ui
