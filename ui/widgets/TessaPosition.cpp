/*
 * Shifts the figure sideways whenever the screen's aspect ratio has changed since the last update.
 */
#include "ui/widgets/TessaPosition.h"

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace scene::ui {

float TessaPosition::GetScreenRatio()
{
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

void TessaPosition::Update()
{
    const float ratio = GetScreenRatio();
    // The stored ratio starts at 0, so the first update places the figure.
    if (ratio == _screenRatio)
        return;
    _screenRatio = ratio;
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    // A ratio of 2 gives -5.55 + 0.6667 = -4.8833; y and z stay as they were.
    position.x = BASE_X - (BASE_RATIO - ratio);
    transform.SetLocalPosition(position);
}

} // namespace scene::ui
