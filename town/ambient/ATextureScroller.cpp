/*
 * Scrolls a texture by setting its offset anew from the scene time each frame.
 */
#include "town/ambient/ATextureScroller.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Runtime.h"

namespace vorlApp::town {

void ATextureScroller::Start()
{
    if (!rend)
        rend = GetComponent<engine::Renderer>();
}

void ATextureScroller::Update()
{
    if (!rend)
        return;
    // Computed from the total time, not accumulated: at speed 0.02, 50 seconds give 1.0.
    const float offset = static_cast<float>(engine::Runtime::Current().TimeSinceStart()) * scrollSpeed;
    rend->GetMaterial().SetTextureOffset(engine::Shader::MAIN_TEX_ID, {offset, offset * _verticalFactor});
}

} // namespace vorlApp::town
