#include "HudScene.h"

#include "engine/ui/Button.h"
#include "ui/Build.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/OverlayController.h"
#include "ui/UiRootBuilder.h"
#include "ui/Window.h"
#include "ui/hud/AInfoOverlay.h"
#include "ui/hud/HudBuilder.h"
#include "ui/hud/MainHUD.h"
#include "ui/hud/MainHudTopLeftController.h"
#include "ui/hud/MainHudTopRightController.h"

#include <vector>

namespace {

using hud_test::HudTest;
using hud_test::Ware;
using scene::ui::AResourceAnimator;
using scene::ui::HeadUpDisplayController;
using scene::ui::HUDPart;
using scene::ui::HUDView;
using scene::ui::MainHUD;

// A panel that opens and closes at once and counts its toggles.
class FakeInfoOverlay : public scene::ui::AInfoOverlay {
public:
    bool IsOpen() const override { return open; }
    void ToggleOverlay() override
    {
        open = !open;
        ++toggles;
    }
    bool open = true;
    int toggles = 0;
};

class HeadUpDisplayTest : public hud_test::HudTest {
protected:
    HeadUpDisplayController& hud = scene::ui::HudBuilder::Build(scene.canvas->GetGameObject());
    MainHUD& main = *hud.main.Get();

    engine::GameObject& Hud() const { return hud.GetGameObject(); }
    bool Shown(const char* path) const { return Hud().GetTransform().Find(path)->GetGameObject().ActiveSelf(); }
};

TEST_F(HeadUpDisplayTest, ShowsExactlyTheHudsOfTheMaskAndHidesByBits)
{
    const char* huds[] = {"MainHUD", "BattlePlayHUD", "BattleStartHUD", "BattleDefenseHUD", "MapHUD", "ExitTownHUD", "IntroHUD"};
    auto shown = [&] {
        std::vector<const char*> names;
        for (const char* name : huds)
            if (Shown(name))
                names.push_back(name);
        return names;
    };
    EXPECT_EQ(hud.views(), HUDView::MAIN);
    hud.Show(HUDView::MAIN | HUDView::MAP);
    EXPECT_EQ(shown(), (std::vector<const char*>{"MainHUD", "MapHUD"}));
    hud.Hide(HUDView::MAP);
    EXPECT_EQ(shown(), (std::vector<const char*>{"MainHUD"}));
    EXPECT_EQ(hud.views(), HUDView::MAIN);
    hud.Show(HUDView::START | HUDView::INTRO);
    EXPECT_EQ(shown(), (std::vector<const char*>{"BattleStartHUD", "IntroHUD"}));
    hud.Show(HUDView(32 | 8 | 2));
    EXPECT_EQ(shown(), (std::vector<const char*>{"BattlePlayHUD", "BattleDefenseHUD", "ExitTownHUD"}));
    hud.HideAll();
    EXPECT_TRUE(shown().empty());
}

TEST_F(HeadUpDisplayTest, TheInfoOverlayFoldsAwayForBattlesAndReturnsAsThePlayerLeftIt)
{
    struct Case {
        const char* name;
        bool setting;
        bool openBefore;
        std::vector<HUDView> views;
        std::vector<bool> openAfterEach;
    };
    const Case cases[] = {
        {"open before the battle", true, true, {HUDView::START, HUDView::PLAY, HUDView::MAIN}, {false, false, true}},
        {"closed by the player", true, false, {HUDView::START, HUDView::PLAY, HUDView::MAIN}, {false, false, false}},
        {"the intro", true, true, {HUDView::MAIN | HUDView::INTRO, HUDView::MAIN}, {false, true}},
        {"the defense, then the map", true, true, {HUDView::DEFENSE, HUDView::MAIN | HUDView::MAP}, {false, true}},
        {"setting off", false, true, {HUDView::START, HUDView::MAIN | HUDView::INTRO}, {true, true}},
    };
    auto& panel = hud.infoOverlay->AddComponent<FakeInfoOverlay>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplyInfoSetting(c.setting);
        hud.Show(HUDView::MAIN);
        panel.open = c.openBefore;
        for (std::size_t i = 0; i < c.views.size(); ++i) {
            hud.Show(c.views[i]);
            EXPECT_EQ(panel.open, c.openAfterEach[i]) << "step " << i;
        }
    }
    ApplyInfoSetting(true);
    hud.Show(HUDView::MAIN | HUDView::INTRO);
    EXPECT_FALSE(hud.infoOverlay->ActiveSelf()) << "hidden under the intro";
    hud.Show(HUDView::MAIN);
    EXPECT_TRUE(hud.infoOverlay->ActiveSelf());
    const int toggles = panel.toggles;
    hud.HideAll();
    EXPECT_EQ(panel.toggles, toggles) << "no HUD leaves the overlay alone";
}

TEST_F(HeadUpDisplayTest, TheIntroRevealsThePartsOneByOne)
{
    const char* parts[] = {"MainHUD/TopLeft", "MainHUD/TopRight", "MainHUD/MiddleLeft", "MainHUD/BottomLeft",
                           "MainHUD/BottomRight", "MainHUD/BuildingMenu", "MainHUD/GwCountdown", "MainHUD/GwStandings"};
    auto shownMask = [&] {
        int mask = 0;
        for (int bit = 0; bit < 8; ++bit)
            mask |= Shown(parts[bit]) ? 1 << bit : 0;
        return mask;
    };
    EXPECT_EQ(shownMask(), 31);

    main.PrepareForIntro(true);
    EXPECT_EQ(shownMask(), 0);
    EXPECT_EQ(main.current(), HUDPart::NONE);
    EXPECT_FALSE(Shown("MainHUD/BottomRight/ShopButton"));
    EXPECT_FALSE(Shown("MainHUD/BottomRight/PvPButton"));
    EXPECT_FALSE(Shown("MainHUD/BottomLeft/RankingButton"));
    EXPECT_TRUE(Shown("MainHUD/BottomRight/MenuButton")) << "not marked for the intro";
    EXPECT_TRUE(Shown("MainHUD/BottomLeft/BuildButton"));

    const std::pair<HUDPart, int> reveals[] = {{HUDPart::BOTTOM_LEFT, 8}, {HUDPart::MIDDLE_LEFT, 12}, {HUDPart::BOTTOM_RIGHT, 28}};
    for (auto [bit, mask] : reveals) {
        main.Show(main.current() | bit);
        EXPECT_EQ(shownMask(), mask);
    }

    main.introOverlayMap->SetActive(true);
    main.PrepareForIntro(false);
    EXPECT_EQ(shownMask(), 31);
    EXPECT_EQ(main.current(), MainHUD::STANDARD_VIEW);
    EXPECT_TRUE(Shown("MainHUD/BottomRight/ShopButton"));
    EXPECT_TRUE(Shown("MainHUD/BottomLeft/RankingButton"));
    EXPECT_FALSE(main.introOverlayMap->ActiveSelf());

    main.Show(HUDPart(255));
    EXPECT_EQ(shownMask(), 255);
}

TEST_F(HeadUpDisplayTest, TopLeftShowsMoneyLossesEnergyAndCoinChanges)
{
    auto& topLeft = *main.topLeft.Get();
    ApplyTown(Ware(1000, 0, 0, 0, 0), Ware(1000, 1000, 1000, 1000, 1000), 0);
    ApplyCoins(100);
    EXPECT_EQ(topLeft.money->GetColor(), engine::Color::RED) << "at its limit";
    EXPECT_EQ(topLeft.energy->GetText(), "100%");
    EXPECT_EQ(topLeft.coins->GetText(), "100");
    EXPECT_EQ(Flown(topLeft.coinsFlyer.Get()), "hidden");

    ApplyTown(Ware(500, 0, 0, 0, 0));
    EXPECT_EQ(Flown(topLeft.moneyFlyer.Get()), "-500");
    EXPECT_EQ(topLeft.moneyFlyer->flyerText->GetColor(), AResourceAnimator::_resourceColorLoss);
    topLeft.moneyFlyer->Hide();
    ApplyTown(Ware(1000, 0, 0, 0, 0));
    EXPECT_EQ(Flown(topLeft.moneyFlyer.Get()), "hidden") << "a gain";
    EXPECT_EQ(topLeft.money->GetText(), "1.00k");

    ApplyCoins(150);
    EXPECT_EQ(Flown(topLeft.coinsFlyer.Get()), "+50");
    EXPECT_EQ(topLeft.coinsFlyer->flyerText->GetColor(), AResourceAnimator::_resourceColorGain);
}

TEST_F(HeadUpDisplayTest, TradeWaresShowOnlyWithTheirTransportAndFollowTheMapAlone)
{
    auto& topRight = *main.topRight.Get();
    ApplyTransports({"whisky", "bubbly"});
    ApplyTown(Ware(0, 10, 20, 30, 1000));
    EXPECT_TRUE(topRight.whiskyContainer->ActiveSelf());
    EXPECT_TRUE(topRight.bubblyContainer->ActiveSelf());
    EXPECT_FALSE(topRight.schnapsContainer->ActiveSelf());
    EXPECT_FALSE(topRight.beerContainer->ActiveSelf()) << "the town holds beer, no transport carries it";
    EXPECT_EQ(topRight.beer->GetText(), "1.00k");
    EXPECT_EQ(topRight.beer->GetColor(), engine::Color::RED);

    ApplyTransports({"beer"});
    EXPECT_FALSE(topRight.whiskyContainer->ActiveSelf()) << "a map change without a town change";
    EXPECT_TRUE(topRight.beerContainer->ActiveSelf());

    ApplyTown(Ware(0, 5, 20, 40, 900));
    EXPECT_EQ(Flown(topRight.whiskyFlyer.Get()), "-5");
    EXPECT_EQ(Flown(topRight.bubblyFlyer.Get()), "hidden");
    EXPECT_EQ(Flown(topRight.schnapsFlyer.Get()), "hidden");
    EXPECT_EQ(Flown(topRight.beerFlyer.Get()), "-100");
}

TEST_F(HudTest, ButtonsOfLaterFeaturesLogTheirTargetAsNotFound)
{
    engine::GameObject& hud = scene::ui::BuildUiRoot().hud.GetGameObject();
    const std::pair<const char*, const char*> buttons[] = {
        {"MainHUD/MiddleLeft/Button_units", "(tag = barracks)"},
        {"MainHUD/MiddleLeft/Button_group", "(tag = group)"},
        {"MainHUD/MiddleLeft/Button_quests", "(tag = quests)"},
        {"MainHUD/MiddleLeft/Button_training", "(tag = training)"},
        {"MainHUD/MiddleLeft/Button_defense", "hud: defense"},
        {"MainHUD/BottomRight/ShopButton", "(tag = shop)"},
        {"MainHUD/TopLeft/Coins", "(tag = shop)"},
                {"MainHUD/TopRight/beer", "(tag = outpost)"},
    };
    for (auto [path, logged] : buttons) {
        hud.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Button>()->OnClick().Invoke();
        EXPECT_TRUE(log.Contains(logged)) << path;
    }
    hud.GetTransform().Find("MainHUD/BottomRight/MenuButton")->GetGameObject().GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_TRUE(scene::ui::Window::IsVisible()) << "the game menu is built";
    hud.GetTransform().Find("MainHUD/BottomLeft/BuildButton")->GetGameObject().GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_TRUE(scene::ui::OverlayController::Current()->build->IsActive()) << "the construction overlay is built";
}

} // namespace
