// The cover bonus plates of the setups' own slots stay clear of every slot disc, in each location
// a setup is shown in and at the window sizes a player is likely to pick. With VORL_SHOTS=DIR each
// setup is also drawn into DIR, for a person to look at.
#include "BattleFixture.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include <fmt/format.h>

#include "battle/BattleDefenseController.h"
#include "battle/DefensePositionController.h"
#include "battle/StartPositionController.h"
#include "battle/UnitArt.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "models/profiles/NpcProfile.h"
#include "town/ScreenAnchor.h"
#include "ui/HeadUpDisplayController.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

// Compares screen rectangles: Disc projects a slot through the camera, Covered holds the plates
// against the discs, the window and each other, and CoveredInSetup gathers both from a battle
// setup. Each complaint is a line of text, so an empty list means a pass and a failure prints
// which plate hit what.
class SlotPlatesTest : public BattleTest {
protected:
    // The screen size is global and outlives the test. Without this, later tests in the same
    // process would run at the last size set here, 800x600.
    void TearDown() override { engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT); }

    // Three enemy stacks on slots 1, 2 and 3, matched to their counts by unit type. Each setup
    // gets a fresh target, so no state passes from one to the next.
    static vorlApp::town::BattleTargetModel Target()
    {
        return {2, std::make_shared<vorlApp::models::profiles::NpcProfile>("mafia"), {{"trooper2", 8}, {"gunner", 4}, {"support2", 3}},
                {{"trooper2", 1}, {"gunner", 2}, {"support2", 3}}, "default"};
    }

    // The disc of a slot as the camera sees it: the box around its rim.
    static engine::Rect Disc(const engine::Component& slot, const engine::Camera& camera)
    {
        // Starting from the infinities, the first projected point sets all four edges and the
        // others only widen them.
        float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
        // 32 points lie 11.25 degrees apart, so a rim edge between two of them is missed by about
        // half a percent of the radius at most in a flat view. The box also takes in the corners
        // outside the round disc, which makes the check slightly stricter than the picture.
        for (int i = 0; i < 32; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 32;
            const engine::Vector3 rim{::battle::UnitArt::SLOT_RADIUS * std::cos(angle), 0, ::battle::UnitArt::SLOT_RADIUS * std::sin(angle)};
            const engine::Vector3 seen = camera.WorldToScreenPoint(slot.GetTransform().TransformPoint(rim));
            left = std::min(left, seen.x);
            right = std::max(right, seen.x);
            bottom = std::min(bottom, seen.y);
            top = std::max(top, seen.y);
        }
        return engine::Rect::MinMaxRect(left, bottom, right, top);
    }

    // Every shown plate that covers a disc of the setup or another plate, or reaches past the
    // window's edges, named by slot and location.
    static std::vector<std::string> Covered(const std::string& where, const std::vector<const engine::Component*>& discs,
                                            const std::vector<const engine::GameObject*>& plates)
    {
        std::vector<std::string> covered;
        std::vector<std::pair<std::string, engine::Rect>> shown;
        for (const engine::GameObject* holder : plates) {
            const auto* anchor = holder->GetComponent<vorlApp::town::ScreenAnchor>();
            // A plate that is not on display cannot cover anything, so holders without an anchor
            // or with hidden content are passed over.
            if (!anchor || !anchor->content || !anchor->content->ActiveInHierarchy())
                continue;
            const engine::Rect plate = anchor->content->GetComponent<engine::RectTransform>()->ScreenRect();
            // Only crossing an edge counts; a plate lying flush with it passes.
            if (plate.XMin() < 0 || plate.YMin() < 0 || plate.XMax() > static_cast<float>(engine::Screen::Width())
                || plate.YMax() > static_cast<float>(engine::Screen::Height()))
                covered.push_back(fmt::format("{}: {} leaves the window", where, holder->Name()));
            for (const engine::Component* disc : discs)
                if (plate.Overlaps(Disc(*disc, *anchor->camera)))
                    covered.push_back(fmt::format("{}: {} covers {}", where, holder->Name(), disc->GetGameObject().Name()));
            // Looks only at plates handled earlier, and the plate joins the list after this loop.
            // So it never meets itself, and each overlapping pair is reported once: six shown
            // plates make 15 comparisons.
            for (const auto& [other, rect] : shown)
                if (plate.Overlaps(rect))
                    covered.push_back(fmt::format("{}: {} covers {}", where, holder->Name(), other));
            shown.emplace_back(holder->Name(), plate);
        }
        return covered;
    }

    std::vector<std::string> CoveredInSetup(const std::string& where, const ::battle::BattleStartController& start)
    {
        std::vector<const engine::Component*> discs;
        std::vector<const engine::GameObject*> plates;
        for (const auto& slot : start.attackerPositions) {
            discs.push_back(slot.Get());
            plates.push_back(slot->bonusPlate.Get());
        }
        // The enemy's slots add discs but no plates: the player's plates must stay clear of them
        // too.
        for (const auto& slot : start.defenderPositions)
            discs.push_back(slot.Get());
        // An empty slot list would yield no complaints and look like a pass, so the number of
        // plates is checked first.
        EXPECT_EQ(plates.size(), 6u) << where;
        return Covered(where, discs, plates);
    }

    void Shoot(const std::string& name)
    {
        const char* folder = std::getenv("VORL_SHOTS");
        // Both an unset and an empty variable mean no pictures; the checks themselves run either
        // way.
        if (!folder || !*folder)
            return;
        // Takes the size under test, so the picture shows the layout that was just measured. The
        // size is part of the name, as in plates-town-800x600.png, which keeps the second round
        // from overwriting the first.
        engine::OffscreenRenderBackend backend(engine::Screen::Width(), engine::Screen::Height());
        Frames(2, 0.05);
        backend.RenderFrame();
        backend.RenderFrame();
        EXPECT_TRUE(backend.SaveScreenshot(fmt::format("{}/plates-{}-{}x{}.png", folder, name, backend.Width(), backend.Height())));
    }
};

TEST_F(SlotPlatesTest, NoPlateCoversASlotDiscOrLeavesTheWindowInAnySetup)
{
    using vorlApp::town::ABattleLocationTown;
    // Gives null for a view that is not a battle location; the ASSERT_TRUE in the loop below turns
    // that into a failure naming the site before it is dereferenced.
    auto location = [this](scene::AView* view) { return dynamic_cast<ABattleLocationTown*>(view); };
    struct Site {
        const char* name;
        ABattleLocationTown* view;
        ::battle::LocationBattleController* battle;
    };
    const Site sites[] = {
        {"npc", npc, battles->npcBattle.Get()},
        {"challenge", location(root->challenge.Get()), battles->challengeBattle.Get()},
        {"groupWar", location(root->groupWar.Get()), battles->groupWarBattle.Get()},
        {"transport", location(root->transport.Get()), battles->transportBattle.Get()},
        {"outpost", location(root->outpost.Get()), battles->outpostBattle.Get()},
        {"halloween", location(root->halloween.Get()), battles->halloweenBattle.Get()},
    };
    // One wide window and one in 4:3. The own town, the six sites and the defense make eight
    // layouts, sixteen over both sizes.
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{800, 600}}) {
        engine::Screen::SetSize(width, height);
        const std::string size = fmt::format(" at {}x{}", width, height);

        // The own town has its own BattleStartState in TownController; the sites in the table
        // share the one in ABattleLocationTown. The three seconds after each fade let the setup
        // settle before its plates are measured.
        scene::transitions::Transitions::FadeTo(std::make_shared<vorlApp::town::TownController::BattleStartState>(*town, Target()));
        Seconds(3);
        EXPECT_EQ(CoveredInSetup("the own town" + size, *battles->townBattle->battleStart.Get()), std::vector<std::string>{});
        Shoot("town");
        for (const Site& site : sites) {
            ASSERT_TRUE(site.view && site.battle) << site.name;
            scene::transitions::Transitions::FadeTo(std::make_shared<ABattleLocationTown::BattleStartState>(*site.view, Target()));
            Seconds(3);
            EXPECT_EQ(CoveredInSetup(site.name + size, *site.battle->battleStart.Get()), std::vector<std::string>{});
            Shoot(site.name);
        }

        scene::ui::HeadUpDisplayController::Current()->ShowDefense();
        Seconds(3);
        // Clears away the requests sent so far, so they do not pile up over the rounds; their
        // content does not matter here.
        TakeRequests();
        const auto& defense = *battles->townBattle->battleDefense->GetComponent<::battle::BattleDefenseController>();
        std::vector<const engine::Component*> discs;
        std::vector<const engine::GameObject*> plates;
        // The defense is no battle setup and keeps its slots in a single list, so discs and plates
        // are gathered here and go straight to Covered.
        for (const auto& slot : defense.positions) {
            discs.push_back(slot.Get());
            plates.push_back(slot->bonusPlate.Get());
        }
        EXPECT_EQ(Covered("the defense" + size, discs, plates), std::vector<std::string>{});
        Shoot("defense");
        // Leaves the defense, so that the next size starts its round from outside it.
        scene::transitions::Transitions::BackInstant();
        Seconds(1);
    }
}

} // namespace
} // namespace battletest
