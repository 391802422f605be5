#include "ui/views/AView.h"

#include "engine/scene/GameObject.h"

namespace scene {

void AView::Init()
{
    if (_initialized)
        return;
    // Marked first: a view whose preparation fails is not prepared twice.
    _initialized = true;
    DoInit();
}

bool AView::IsActive() const
{
    return GetGameObject().ActiveSelf();
}

void AView::SetActive(bool active)
{
    GetGameObject().SetActive(active);
}

} // namespace scene
