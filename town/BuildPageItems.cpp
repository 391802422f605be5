/*
 * Binds a page's rows, once the UI reports that it is initialized, to the buildings their objects
 * are named after, and unbinds them on disable if that binding has happened.
 */
#include "town/BuildPageItems.h"

#include "engine/scene/GameObject.h"
#include "town/BuildItem.h"
#include "ui/UiController.h"

namespace vorlApp::town {

void BuildPageItems::OnEnable()
{
    _uiReady = scene::ui::UiController::InitializedEvent.Add([this] {
        for (const auto& reference : buildItems)
            if (BuildItem* item = reference.Get())
                item->Init(item->GetGameObject().Name());
        _initialized = true;
    });
}

void BuildPageItems::OnDisable()
{
    _uiReady.Reset();
    if (!_initialized)
        return;
    for (const auto& reference : buildItems)
        if (BuildItem* item = reference.Get())
            item->DeInit();
}

} // namespace vorlApp::town
