#include "ui/hud/badges/DefenseBubble.h"

#include "models/Town.h"
#include "models/UnitClass.h"

namespace scene::ui {

vorlApp::models::ChangeSubscription DefenseBubble::Subscribe()
{
    return vorlApp::models::Town::Changed.Add(Refresher());
}

void DefenseBubble::Refresh()
{
    WriteCount(caption.Get(), vorlApp::models::UnitClass::DEFENSE.GetUnitCount());
}

} // namespace scene::ui
