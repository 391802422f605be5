#include "ui/views/AView.h"

#include "base/Errors.h"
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

ACameraController& AView::RequireCamera(ACameraController* camera) const
{
    if (!camera)
        throw vorlApp::InvalidOperationException("no camera controller set for " + Describe());
    return *camera;
}

} // namespace scene
