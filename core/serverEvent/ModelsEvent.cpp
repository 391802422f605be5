/*
 * Fills the event from a pushed payload and, when fired, applies it to the models in push order.
 */
#include "core/serverEvent/ModelsEvent.h"

#include "models/Models.h"

namespace vorlApp::core::serverEvent {

void ModelsEvent::Fire()
{
    models::Models::Apply(*this, models::Models::ApplyOrder::Push);
}

void from_json(const engine::Json& json, ModelsEvent& event)
{
    models::ReadServerModels(json, event, models::ModelCarrier::Push);
}

} // namespace vorlApp::core::serverEvent
