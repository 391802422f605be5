/*
 * Shows one frame of a sheet at a time: the texture scale cuts out a single cell and a routine
 * moves the offset from cell to cell while the component is enabled.
 */
#include "town/ambient/AnimateTiledTexture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace vorlApp::town {

void AnimateTiledTexture::OnEnable()
{
    _routine = StartRoutine(UpdateTiling());
    if (auto* renderer = GetComponent<engine::Renderer>(); renderer && renderer->SharedMaterial() && columns > 0 && rows > 0)
        renderer->SharedMaterial()->SetTextureScale(engine::Shader::MAIN_TEX_ID,
                                                    {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)});
}

void AnimateTiledTexture::OnDisable()
{
    // Without this, enabling the component again would leave two routines advancing the same
    // index.
    StopRoutine(_routine);
}

engine::Routine AnimateTiledTexture::UpdateTiling()
{
    // A sheet without frames or a rate of 0 would divide by zero.
    while (columns > 0 && rows > 0 && framesPerSecond > 0) {
        // Advances before showing, so a start at index 0 shows frame 1 first.
        ++index;
        if (index >= columns * rows)
            index = 0;
        // With 4 columns and 2 rows, index 6 is column 2 of row 1, an offset of (0.5, 0.5).
        const int column = index % columns;
        const int row = index / columns;
        if (auto* renderer = GetComponent<engine::Renderer>(); renderer && renderer->SharedMaterial())
            renderer->SharedMaterial()->SetTextureOffset(
                engine::Shader::MAIN_TEX_ID,
                {static_cast<float>(column) / static_cast<float>(columns), static_cast<float>(row) / static_cast<float>(rows)});
        co_await engine::WaitSeconds{1.0 / framesPerSecond};
    }
}

} // namespace vorlApp::town
