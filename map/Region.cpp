/*
 * Keeps the colour as it was given and draws an opaque copy through a property block that is
 * created on the first call and then reused.
 */
#include "map/Region.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace vorlApp::map {

int Region::ColorID()
{
    static const int id = engine::Shader::PropertyToID("_Color");
    return id;
}

void Region::SetColor(engine::Color32 color)
{
    _color = color;
    if (!_colorBlock)
        _colorBlock.emplace();
    engine::Color drawn = color.ToColor();
    drawn.a = 1;
    _colorBlock->SetColor(ColorID(), drawn);
    if (engine::Renderer* renderer = mesh.Get())
        renderer->SetPropertyBlock(*_colorBlock);
}

} // namespace vorlApp::map
