#include "ui/hud/badges/TrainingBubble.h"

#include "models/Town.h"

namespace scene::ui {

vorlApp::models::ChangeSubscription TrainingBubble::Subscribe()
{
    return vorlApp::models::Town::Changed.Add(Refresher());
}

int TrainingBubble::Count() const
{
    const auto model = vorlApp::models::Town::instance();
    // Without a gym the town has no training points.
    return model && model->buildings.Contains("gym") ? model->trainingPointsFree() : 0;
}

} // namespace scene::ui
