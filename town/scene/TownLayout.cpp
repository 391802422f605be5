#include "town/scene/TownLayout.h"

#include <algorithm>

namespace vorlApp::town::art {

using engine::Vector2;
using engine::Vector3;

namespace {

// Three rows inside the wall, filled from the middle of the middle row (the town hall) outwards and
// forwards, where the default view looks; the lanes between the rows and the columns stay free for
// the pedestrians.
const Vector3 INNER_PLOTS[] = {
    {0.5f, 0, 0.9f},   {-2.0f, 0, 0.9f},  {3.0f, 0, 0.9f},  {-4.5f, 0, 0.9f},  {5.5f, 0, 0.9f},   {-2.0f, 0, -1.1f},
    {3.0f, 0, -1.1f},  {-4.5f, 0, -1.1f}, {5.5f, 0, -1.1f}, {-6.7f, 0, 0.9f},  {7.4f, 0, 0.9f},   {-6.7f, 0, -1.1f},
    {7.4f, 0, -1.1f},  {0.5f, 0, 2.9f},   {-2.0f, 0, 2.9f}, {3.0f, 0, 2.9f},   {-4.5f, 0, 2.9f},  {5.5f, 0, 2.9f},
    {-6.7f, 0, 2.9f},  {7.4f, 0, 2.9f},
};
constexpr Vector2 PLOT_FOOTPRINT{1.5f, 1.2f};
constexpr Vector2 HALL_FOOTPRINT{2.0f, 1.5f};

} // namespace

engine::Quaternion TownLayout::Rotation()
{
    return engine::Quaternion::Euler(0, YAW, 0);
}

Vector3 TownLayout::ToWorld(Vector3 local)
{
    return Rotation() * local;
}

const std::vector<std::string>& TownLayout::KnownTypes()
{
    // The producers next to the town hall, where their money icons are in view.
    static const std::vector<std::string> types = {"main",   "pizza",      "butcher", "barracks", "defense", "moneyDepot",
                                                   "gym",    "energy",     "lawyer",  "whisky",   "bubbly",  "schnaps",
                                                   "beer",   "betwin",     "hotel",   "variete",  "veggie",  "export"};
    return types;
}

std::vector<std::string> TownLayout::PlotOrder(const std::vector<std::string>& catalogueTypes)
{
    if (catalogueTypes.empty())
        return KnownTypes();
    std::vector<std::string> order;
    // The known types keep their plots; the catalogue decides which of them the town has.
    for (const std::string& type : KnownTypes())
        if (std::find(catalogueTypes.begin(), catalogueTypes.end(), type) != catalogueTypes.end())
            order.push_back(type);
    for (const std::string& type : catalogueTypes)
        if (type != "wall" && std::find(order.begin(), order.end(), type) == order.end())
            order.push_back(type);
    return order;
}

TownLayout::Plot TownLayout::PlotAt(std::size_t index)
{
    constexpr std::size_t inner = std::size(INNER_PLOTS);
    if (index < inner)
        return {INNER_PLOTS[index], index == 0 ? HALL_FOOTPRINT : PLOT_FOOTPRINT};
    // Outside the wall, behind the road, alternating left and right of the gate.
    const std::size_t k = index - inner;
    const float side = k % 2 == 0 ? -1.0f : 1.0f;
    const float x = side * (2.0f + 1.8f * static_cast<float>(k / 2));
    return {{x, 0, ROAD_Z - 1.4f}, {1.3f, 1.0f}};
}

Vector3 TownLayout::DecorationSpot(int decorationId)
{
    // In the lanes' corners and by the gate, where no plot stands.
    static const Vector3 spots[DECORATIONS] = {{-0.9f, 0, -1.6f}, {1.9f, 0, -1.6f}, {-0.7f, 0, 1.9f},  {1.9f, 0, 1.9f},
                                               {-3.3f, 0, 1.9f},  {4.3f, 0, 1.9f},  {-3.3f, 0, -0.1f}, {4.3f, 0, -0.1f}};
    const int slot = std::clamp(decorationId, 1, DECORATIONS) - 1;
    return spots[slot];
}

const std::vector<Vector3>& TownLayout::LaneCrossings()
{
    static const std::vector<Vector3> crossings = {
        {-5.6f, 0, -0.1f}, {-3.3f, 0, -0.1f}, {-0.7f, 0, -0.1f}, {1.9f, 0, -0.1f}, {4.3f, 0, -0.1f}, {6.5f, 0, -0.1f},
        {-5.6f, 0, 1.9f},  {-3.3f, 0, 1.9f},  {-0.7f, 0, 1.9f},  {1.9f, 0, 1.9f},  {4.3f, 0, 1.9f},  {6.5f, 0, 1.9f},
        {0, 0, -2.0f},
    };
    return crossings;
}

} // namespace vorlApp::town::art
