/*
 * Keeps the registry of renderers in step with enabling, disabling and destruction, and tracks
 * whether the materials are shared or the renderer's own. Setting shared materials clears
 * _ownMaterials; the next Materials or GetMaterial call replaces the entries with copies and sets
 * it, so that further calls return the same copies.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

Renderer::~Renderer()
{
    ComponentRegistry<Renderer>::Remove(*this);
}

void Renderer::OnEnable()
{
    ComponentRegistry<Renderer>::Add(*this);
}

void Renderer::OnDisable()
{
    ComponentRegistry<Renderer>::Remove(*this);
}

const std::vector<Renderer*>& Renderer::All()
{
    return ComponentRegistry<Renderer>::All();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    _materials = std::move(materials);
    _ownMaterials = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (_materials.empty())
        _materials.push_back(std::move(material));
    else
        _materials.front() = std::move(material);
    _ownMaterials = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::Materials()
{
    if (!_ownMaterials) {
        // A null entry becomes a default material, so GetMaterial can dereference the first one.
        for (auto& material : _materials)
            material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        _ownMaterials = true;
    }
    return _materials;
}

Material& Renderer::GetMaterial()
{
    if (_materials.empty()) {
        _materials.push_back(std::make_shared<Material>());
        _ownMaterials = false;
    }
    return *Materials().front();
}

} // namespace engine
