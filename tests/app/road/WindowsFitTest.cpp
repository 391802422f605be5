// Everything a player can be shown fits inside the window, its close button included, at the
// window sizes a desktop player is likely to pick, the smallest first; a window's tabs stay below
// the HUD's top bar.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "UiTour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/Window.h"
#include "ui/hud/MainHUD.h"
#include "ui/hud/MainHudTopLeftController.h"
#include "ui/hud/MainHudTopRightController.h"

namespace roadtest {
namespace {

// The walk starts at the object itself, so root counts as below root. It ends with false once an
// object without a parent has been passed.
bool Below(const engine::GameObject& object, const engine::GameObject& root)
{
    for (const engine::GameObject* at = &object; at; at = at->Parent())
        if (at == &root)
            return true;
    return false;
}

// Names are put in front one parent at a time until root is reached, so the path starts with
// root's own name: a Label in a Panel below a root named Window gives "Window/Panel/Label". An
// object without root above it gets the path from its topmost parent.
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
    // The comparison below is strict, so a part exactly one pixel over an edge still passes.
    constexpr float SLACK = 1;
    const float width = static_cast<float>(shown.frame.Width());
    const float height = static_cast<float>(shown.frame.Height());
    std::vector<std::string> outside;
    for (const engine::DrawnGraphic& drawn : shown.frame.Graphics()) {
        // The null check has to come first, as the graphic is dereferenced in the last condition.
        // A frame also holds what other canvases drew, and Below keeps those graphics from being
        // counted against the thing shown.
        if (!drawn.graphic || drawn.alpha <= 0.01f || !Below(drawn.graphic->GetGameObject(), shown.root))
            continue;
        engine::Rect seen = drawn.bounds;
        if (drawn.clip) {
            const engine::Rect& clip = *drawn.clip;
            // Only the overlap of bounds and clip can be seen: a list row from x 0 to 900 clipped
            // to 100 to 700 is judged as 100 to 700.
            seen = engine::Rect::MinMaxRect(std::max(seen.XMin(), clip.XMin()), std::max(seen.YMin(), clip.YMin()),
                std::min(seen.XMax(), clip.XMax()), std::min(seen.YMax(), clip.YMax()));
        }
        // A graphic lying wholly outside its clip leaves an overlap of zero or negative size.
        // Without this check a row scrolled out of view would be reported.
        if (seen.width <= 0 || seen.height <= 0)
            continue;
        std::string sides;
        // Each distance is positive only outside the window. At width 800 a right edge at 812.4
        // adds " right by 12", and one at 790 gives -10 and adds nothing.
        auto side = [&sides](const char* name, float by) {
            if (by > SLACK)
                sides += fmt::format(" {} by {:.0f}", name, by);
        };
        side("left", -seen.XMin());
        side("right", seen.XMax() - width);
        // Y grows upwards here: below zero is past the bottom, beyond the height is past the top.
        side("bottom", -seen.YMin());
        side("top", seen.YMax() - height);
        if (!sides.empty())
            outside.push_back(PathBelow(drawn.graphic->GetGameObject(), shown.root) + ":" + sides);
    }
    return outside;
}

// The tabs of the window's page that reach up into the HUD's top bar (its counters' lower edge),
// each with how far.
std::vector<std::string> TabsOverTheTopBar(const Shown& shown)
{
    const scene::ui::Window* window = scene::ui::Window::GetInstance();
    const scene::ui::HeadUpDisplayController* hud = scene::ui::HeadUpDisplayController::Current();
    const scene::ui::MainHUD* main = hud ? hud->main.Get() : nullptr;
    // Tabs are judged only when the thing shown is the window itself; for a HUD place or a popup
    // the list stays empty.
    if (!window || !window->tabs || !main || !main->topLeft || !main->topRight || &shown.root != &window->GetGameObject())
        return {};
    const engine::GameObject* bar[] = {&main->topLeft->GetGameObject(), &main->topRight->GetGameObject()};
    // The bar's lower edge is the smallest YMin among the visible graphics of both corners: 552 on
    // the left and 548 on the right give 548. If neither corner drew anything visible, it stays at
    // the frame's top edge.
    float barBottom = static_cast<float>(shown.frame.Height());
    for (const engine::DrawnGraphic& drawn : shown.frame.Graphics())
        for (const engine::GameObject* side : bar)
            if (drawn.graphic && drawn.alpha > 0.01f && Below(drawn.graphic->GetGameObject(), *side))
                barBottom = std::min(barBottom, drawn.bounds.YMin());
    std::vector<std::string> over;
    // With the bar's edge at 548, a tab reaching up to 549 is still accepted, and one reaching 555
    // is reported as 7 into the bar.
    for (const engine::DrawnGraphic& drawn : shown.frame.Graphics())
        if (drawn.graphic && drawn.alpha > 0.01f && Below(drawn.graphic->GetGameObject(), *window->tabs.Get())
            && drawn.bounds.YMax() > barBottom + 1)
            over.push_back(fmt::format("{}: into the top bar by {:.0f}", PathBelow(drawn.graphic->GetGameObject(), *window->tabs.Get()),
                                       drawn.bounds.YMax() - barBottom));
    return over;
}

class WindowsFitTest : public UiTourTest {};

TEST_F(WindowsFitTest, EverythingAPlayerIsShownFitsInsideTheWindowAtEverySize)
{
    StartOnFixtureWorld();
    std::vector<std::string> offenders;
    int looks = 0;
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 576}, std::pair{1280, 720}, std::pair{1600, 900}}) {
        // Structured bindings can't be captured by a lambda in C++17, hence the copies made in the
        // capture list.
        Tour(width, height, [&, width = width, height = height](const Shown& shown) {
            ++looks;
            for (const std::string& part : OutsideTheWindow(shown))
                offenders.push_back(fmt::format("{} at {}x{}: {}", shown.name, width, height, part));
            for (const std::string& tab : TabsOverTheTopBar(shown))
                offenders.push_back(fmt::format("{} at {}x{}: {}", shown.name, width, height, tab));
        });
    }
    // A tour that showed nothing would find no offenders and pass, so a minimum number of looks,
    // summed over the four sizes, is required.
    EXPECT_GT(looks, 40);
    std::string list;
    // Offenders are gathered over all sizes before the one check, so a single run names every part
    // that has to move.
    for (const std::string& offender : offenders)
        list += "\n  " + offender;
    EXPECT_TRUE(offenders.empty()) << offenders.size() << " parts reach past the window's edges or into the top bar:" << list;
}

} // namespace
} // namespace roadtest
