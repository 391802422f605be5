/*
 * Keeps one process-wide table of 32 layer names and turns names into layer numbers and bit masks.
 * Lookups scan that table, which starts with the built-in names on first use. GetMask resolves
 * through NameToLayer, so renaming a layer changes later masks but not ones already computed.
 */
#include "engine/scene/LayerMask.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

std::array<std::string, LayerMask::COUNT> BuiltInNames()
{
    std::array<std::string, LayerMask::COUNT> names;
    names[LayerMask::DEFAULT] = "Default";
    names[LayerMask::IGNORE_RAYCAST] = "IgnoreRaycast";
    names[LayerMask::UI] = "UI";
    return names;
}

} // namespace

std::array<std::string, LayerMask::COUNT>& LayerMask::Names()
{
    static std::array<std::string, COUNT> names = BuiltInNames();
    return names;
}

void LayerMask::SetLayerName(int layer, std::string name)
{
    if (layer < 0 || layer >= COUNT)
        throw std::out_of_range(fmt::format("layer {} is not one of 0 to {}", layer, COUNT - 1));
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name)
{
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // unnamed layer.
    if (name.empty())
        return -1;
    const auto& names = Names();
    // Names need not be unique; the lowest layer with the name wins.
    for (int layer = 0; layer < COUNT; ++layer)
        if (names[static_cast<std::size_t>(layer)] == name)
            return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= COUNT)
        return {};
    return Names()[static_cast<std::size_t>(layer)];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    // {"Default", "UI"} gives 1 | 32 = 33.
    std::uint32_t mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    return mask;
}

void LayerMask::ResetNames()
{
    Names() = BuiltInNames();
}

} // namespace engine
