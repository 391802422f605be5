/*
 * Collects an earning decoration's money: a tap checks that the store has room, hides the icon,
 * sends the transfer request and plays the gain on success.
 */
#include "town/DecorationWaresIcon.h"

#include "core/actions/TownRequests.h"
#include "engine/scene/GameObject.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/constants/Lookup.h"
#include "town/DecorationController.h"
#include "town/StorageMessages.h"
#include "town/WaresFeedback.h"

#include <memory>

namespace vorlApp::town {

using models::Models;
using models::constants::Loaded;

void DecorationWaresIcon::StopRotation()
{
    SetRotating(false);
    ResetRotator();
}

void DecorationWaresIcon::TransferWares(engine::Vector2 pos)
{
    if (!IsAcceptingTaps())
        return;
    auto town = Loaded(Models::town(), "town");
    if (town->IsStorageFull("money")) {
        StorageMessages::ShowStorageFull("money");
        return;
    }
    const std::int32_t position = decorationController->GetPosition();
    GetGameObject().SetActive(false);
    // The amount before the transfer. The handler subtracts it from the new amount, so 500 before
    // and 620 after plays 120.
    const std::int32_t old = town->wares.money();
    auto request = std::make_shared<core::actions::TransferDecorationWares>(position);
    // The handler captures values only and looks the town up again, so it does not need this icon
    // to exist any more.
    request->SetButton(RequestButton()).Run([old, pos](const core::actions::DefaultResult&) {
        WaresFeedback::Play("money", Loaded(Models::town(), "town")->wares.money() - old, pos);
    });
}

} // namespace vorlApp::town
