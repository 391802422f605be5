// Everything a player can be shown fits inside the window, its close button included, at the
// window sizes a desktop player is likely to pick, the smallest first.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "UiTour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace roadtest {
namespace {

bool Below(const engine::GameObject& object, const engine::GameObject& root)
{
    for (const engine::GameObject* at = &object; at; at = at->Parent())
        if (at == &root)
            return true;
    return false;
}

std::string PathBelow(const engine::GameObject& object, const engine::GameObject& root)
{
    std::string path = object.Name();
    for (const engine::GameObject* at = &object; at != &root && at->Parent(); at = at->Parent())
        path = at->Parent()->Name() + "/" + path;
    return path;
}

// The graphics below root that are seen (not faded out, not clipped away) but reach past the
// window's edges by more than a pixel, each with how far on which side.
std::vector<std::string> OutsideTheWindow(const Shown& shown)
{
    constexpr float SLACK = 1;
    const float width = static_cast<float>(shown.frame.Width());
    const float height = static_cast<float>(shown.frame.Height());
    std::vector<std::string> outside;
    for (const engine::DrawnGraphic& drawn : shown.frame.Graphics()) {
        if (!drawn.graphic || drawn.alpha <= 0.01f || !Below(drawn.graphic->GetGameObject(), shown.root))
            continue;
        engine::Rect seen = drawn.bounds;
        if (drawn.clip) {
            const engine::Rect& clip = *drawn.clip;
            seen = engine::Rect::MinMaxRect(std::max(seen.XMin(), clip.XMin()), std::max(seen.YMin(), clip.YMin()),
                std::min(seen.XMax(), clip.XMax()), std::min(seen.YMax(), clip.YMax()));
        }
        if (seen.width <= 0 || seen.height <= 0)
            continue;
        std::string sides;
        auto side = [&sides](const char* name, float by) {
            if (by > SLACK)
                sides += fmt::format(" {} by {:.0f}", name, by);
        };
        side("left", -seen.XMin());
        side("right", seen.XMax() - width);
        side("bottom", -seen.YMin());
        side("top", seen.YMax() - height);
        if (!sides.empty())
            outside.push_back(PathBelow(drawn.graphic->GetGameObject(), shown.root) + ":" + sides);
    }
    return outside;
}

class WindowsFitTest : public UiTourTest {};

TEST_F(WindowsFitTest, EverythingAPlayerIsShownFitsInsideTheWindowAtEverySize)
{
    StartOnFixtureWorld();
    std::vector<std::string> offenders;
    int looks = 0;
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 576}, std::pair{1280, 720}, std::pair{1600, 900}}) {
        Tour(width, height, [&, width = width, height = height](const Shown& shown) {
            ++looks;
            for (const std::string& part : OutsideTheWindow(shown))
                offenders.push_back(fmt::format("{} at {}x{}: {}", shown.name, width, height, part));
        });
    }
    EXPECT_GT(looks, 40);
    std::string list;
    for (const std::string& offender : offenders)
        list += "\n  " + offender;
    EXPECT_TRUE(offenders.empty()) << offenders.size() << " parts reach past the window's edges:" << list;
}

} // namespace
} // namespace roadtest
