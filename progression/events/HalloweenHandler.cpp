/*
 * Switches the town between its normal and its Halloween look. SetData keeps the player's record
 * and updates the reward sign on each call, but touches the house, tint and palettes only on the
 * first call or when the record appears or disappears. The scarecrow also follows map changes
 * while the component is enabled.
 */
#include "progression/events/HalloweenHandler.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "models/Map.h"
#include "models/Models.h"

namespace vorlApp::progression {

void HalloweenHandler::SetData(const std::optional<models::User::HalloweenEvent>& event)
{
    // Read before _event is overwritten. Going from 3 to 4 bats there is a record both times, so
    // only the indicator is updated; the first call goes through even without a record, to set the
    // normal look.
    const bool had = _event.has_value();
    _event = event;
    AdjustRewardIndicator();
    if (_initialized && had == event.has_value())
        return;
    _initialized = true;
    ++_lookChanges;
    const bool on = event.has_value();
    if (engine::GameObject* object = house.Get())
        object->SetActive(on);
    SetCameraMask(on);
    AdjustTextures(on ? HALLOWEEN_SLOT : NORMAL_SLOT);
    AdjustScarecrow();
}

void HalloweenHandler::AdjustRewardIndicator()
{
    engine::GameObject* indicator = rewardIndicator.Get();
    if (!indicator || !_event)
        return;
    const auto& e = *_event;
    indicator->SetActive(e.bats >= e.batsNeeded || e.spiders >= e.spidersNeeded || e.pumpkins >= e.pumpkinsNeeded);
}

void HalloweenHandler::AdjustTextures(int slot)
{
    // A slot other than the Halloween one becomes the normal one, which keeps the index inside the
    // two-entry arrays.
    const auto index = static_cast<std::size_t>(slot == HALLOWEEN_SLOT ? HALLOWEEN_SLOT : NORMAL_SLOT);
    if (groundMat)
        groundMat->SetColor(groundTextures[index]);
    for (const auto& material : atlasMat)
        if (material)
            material->SetColor(atlasTextures[index]);
}

void HalloweenHandler::SetCameraMask(bool on)
{
    if (engine::GameObject* mask = cameraMask.Get())
        mask->SetActive(on);
}

void HalloweenHandler::AdjustScarecrow()
{
    engine::GameObject* figure = scarecrow.Get();
    if (!figure)
        return;
    auto map = models::Models::map();
    figure->SetActive(_event.has_value() && map && map->GetHalloweenBossSector() != nullptr);
}

void HalloweenHandler::OnEnable()
{
    engine::WeakRef<HalloweenHandler> self(this);
    _mapChanged = models::Map::Changed.Add([self] {
        if (HalloweenHandler* handler = self.Get())
            handler->AdjustScarecrow();
    });
}

void HalloweenHandler::OnDisable()
{
    _mapChanged = {};
}

} // namespace vorlApp::progression
