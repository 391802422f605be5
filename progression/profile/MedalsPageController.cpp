/*
 * Creates the region tiles in Awake and fades them by the shown player's iteration. A refresh
 * before Awake finds no tiles and does nothing, which is why Awake ends with one.
 */
#include "progression/profile/MedalsPageController.h"

#include "core/Extensions.h"
#include "engine/scene/GameObject.h"
#include "progression/profile/Medal.h"
#include "progression/profile/ProfilePagesController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::progression {

void MedalsPageController::Awake()
{
    engine::GameObject* container = medalsContainer.Get();
    if (!container || !medalTemplate)
        return;
    for (int id = 0; id < TILE_COUNT; ++id) {
        Medal& medal = core::Extensions::AddInstance<Medal>(*container, medalTemplate);
        medal.SetData(id);
        _medals.emplace_back(&medal);
    }
    RefreshMedals();
}

void MedalsPageController::RefreshMedals()
{
    const int iteration = _parent && _parent->user() ? _parent->user()->iteration() : 0;
    // Ids count from 0: at iteration 5 the tiles 0 to 4 are opaque and 5 onwards faded. Without a
    // user all are faded.
    for (const auto& medal : _medals)
        if (Medal* tile = medal.Get())
            tile->Unlocked(tile->medalID < iteration);
}

void MedalsPageController::OnBackClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (_parent)
        _parent->ShowProfile(nullptr);
}

} // namespace vorlApp::progression
