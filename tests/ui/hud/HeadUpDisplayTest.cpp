/*
 * Runs the built HUD as a whole and checks which parts are visible and what they display. View
 * masks given to the HUD controller switch the huds and fold the info overlay, while part masks
 * given to MainHUD reveal its areas during the intro. Models applied through the fixture drive the
 * resource texts, their colours and the flyers, which compare each amount with the one before.
 * Where something slides or has to be laid out, the tests run frames before they read positions.
 * The last test builds the complete UI root instead and clicks its buttons.
 */
#include "HudScene.h"

#include "engine/platform/Culture.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/Build.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/OverlayController.h"
#include "ui/UiRootBuilder.h"
#include "ui/Window.h"
#include "ui/hud/AInfoOverlay.h"
#include "ui/hud/HudBuilder.h"
#include "ui/hud/InfoOverlay.h"
#include "ui/hud/IntroOverlay.h"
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

// The HUD is built on the fixture's canvas anew for each test. The main reference is taken from
// hud, so it has to be declared after it: members are initialised in the order of their
// declaration.
class HeadUpDisplayTest : public hud_test::HudTest {
protected:
    HeadUpDisplayController& hud = scene::ui::HudBuilder::Build(scene.canvas->GetGameObject());
    MainHUD& main = *hud.main.Get();

    engine::GameObject& Hud() const { return hud.GetGameObject(); }
    // Reads the object's own flag, so a part can count as shown while a parent is inactive. The
    // path has to exist, since the result of Find is used unchecked.
    bool Shown(const char* path) const { return Hud().GetTransform().Find(path)->GetGameObject().ActiveSelf(); }
};

TEST_F(HeadUpDisplayTest, ShowsExactlyTheHudsOfTheMaskAndHidesByBits)
{
    const char* huds[] = {"MainHUD", "BattlePlayHUD", "BattleStartHUD", "BattleDefenseHUD", "MapHUD", "ExitTownHUD", "IntroHUD"};
    // Collects the names in the order of the list above, so expectations must follow that order
    // and not the order of the bits.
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
    // Hide takes away the given bits and keeps the others, whereas Show replaces the whole mask,
    // as the next call demonstrates by dropping MAIN.
    hud.Hide(HUDView::MAP);
    EXPECT_EQ(shown(), (std::vector<const char*>{"MainHUD"}));
    EXPECT_EQ(hud.views(), HUDView::MAIN);
    hud.Show(HUDView::START | HUDView::INTRO);
    EXPECT_EQ(shown(), (std::vector<const char*>{"BattleStartHUD", "IntroHUD"}));
    // Uses raw bits instead of names, which pins the numeric values of the views: the mask 42 must
    // give exactly these three huds.
    hud.Show(HUDView(32 | 8 | 2));
    EXPECT_EQ(shown(), (std::vector<const char*>{"BattlePlayHUD", "BattleDefenseHUD", "ExitTownHUD"}));
    hud.HideAll();
    EXPECT_TRUE(shown().empty());
}

TEST_F(HeadUpDisplayTest, TheInfoOverlayFoldsAwayForBattlesAndReturnsAsThePlayerLeftIt)
{
    // Each entry of openAfterEach belongs to the view at the same index. In the first case START
    // folds the open panel, PLAY leaves it folded and MAIN opens it again; in the second it was
    // closed beforehand, so MAIN must not open it.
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
    // The panel's state logic alone: the built panel makes way for one that toggles at once.
    engine::Object::DestroyImmediate(*hud.infoOverlay->GetComponent<scene::ui::InfoOverlay>());
    // Toggling at once lets the state be read directly after each Show, without running frames.
    auto& panel = hud.infoOverlay->AddComponent<FakeInfoOverlay>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplyInfoSetting(c.setting);
        // Returning to MAIN first ends any fold left by the previous case. The panel's state is
        // set afterwards, as the player would have left it, because a reopening by Show would
        // otherwise overwrite it.
        hud.Show(HUDView::MAIN);
        panel.open = c.openBefore;
        for (std::size_t i = 0; i < c.views.size(); ++i) {
            hud.Show(c.views[i]);
            EXPECT_EQ(panel.open, c.openAfterEach[i]) << "step " << i;
        }
    }
    // The last case switched the setting off, so it is switched on again before the intro is
    // checked.
    ApplyInfoSetting(true);
    hud.Show(HUDView::MAIN | HUDView::INTRO);
    EXPECT_FALSE(hud.infoOverlay->ActiveSelf()) << "hidden under the intro";
    hud.Show(HUDView::MAIN);
    EXPECT_TRUE(hud.infoOverlay->ActiveSelf());
    // Compares the number of toggles and not the state, because closing and opening again would
    // end in the same state.
    const int toggles = panel.toggles;
    hud.HideAll();
    EXPECT_EQ(panel.toggles, toggles) << "no HUD leaves the overlay alone";
}

TEST_F(HeadUpDisplayTest, TheInfoPanelSlidesOutOfTheLowerEdgeAndABattleFoldsItOnceEvenWhenItsViewsComeInOneFrame)
{
    using scene::ui::InfoOverlay;
    ApplyInfoSetting(true);
    hud.infoOverlay->SetActive(true);
    auto& panel = *hud.infoOverlay->GetComponent<InfoOverlay>();
    const auto worldY = [&panel] { return panel.GetTransform().Position().y; };
    // Runs as many frames as the slide lasts at 60 a second, plus two so that it has surely ended.
    const auto slide = [this] { Frames(int(InfoOverlay::SLIDE_SECONDS * 60) + 2); };
    Frames(1);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_LE(worldY(), 0) << "closed: below the screen's lower edge";

    hud.infoOverlay->GetTransform().Find("Handle")->GetGameObject().GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_TRUE(panel.IsOpen()) << "open from the start of its slide";
    slide();
    EXPECT_GT(worldY(), 0);
    // Kept to compare with the pose after the fold, so that a shift gained by sliding out and back
    // would be noticed.
    const float openY = worldY();

    // An attack's setup replaced at once by its replay: folded once, not opened again by the second view.
    hud.Show(HUDView::START);
    // No frame runs between the two views, so the second arrives while the slide has barely begun.
    // The panel must already report itself closed, or this call could toggle it open.
    hud.Show(HUDView::PLAY);
    EXPECT_FALSE(panel.IsOpen());
    slide();
    EXPECT_LE(worldY(), 0);
    // The open state from before the attack has to survive both battle views to be restored here.
    hud.Show(HUDView::MAIN);
    slide();
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_FLOAT_EQ(worldY(), openY) << "back in its open pose";
}

TEST_F(HeadUpDisplayTest, TheIntroRevealsThePartsOneByOne)
{
    const char* parts[] = {"MainHUD/TopLeft", "MainHUD/TopRight", "MainHUD/MiddleLeft", "MainHUD/BottomLeft",
                           "MainHUD/BottomRight", "MainHUD/BuildingMenu", "MainHUD/GwCountdown", "MainHUD/GwStandings"};
    // Gives each part the bit of its index in the list, so the whole layout can be compared as one
    // number.
    auto shownMask = [&] {
        int mask = 0;
        for (int bit = 0; bit < 8; ++bit)
            mask |= Shown(parts[bit]) ? 1 << bit : 0;
        return mask;
    };
    // The group-war places show with the standard parts: their items hide themselves.
    EXPECT_EQ(shownMask(), 223);

    main.PrepareForIntro(true);
    EXPECT_EQ(shownMask(), 0);
    EXPECT_EQ(main.current(), HUDPart::NONE);
    // Besides the parts, single buttons are switched off by their own flags, so showing their part
    // again is not what brings them back. The checks after the intro cover that separately.
    EXPECT_FALSE(Shown("MainHUD/BottomRight/ShopButton"));
    EXPECT_FALSE(Shown("MainHUD/BottomRight/PvPButton"));
    EXPECT_FALSE(Shown("MainHUD/BottomLeft/RankingButton"));
    EXPECT_TRUE(Shown("MainHUD/BottomRight/MenuButton")) << "not marked for the intro";
    EXPECT_TRUE(Shown("MainHUD/BottomLeft/BuildButton"));

    // Each part joins those already current, so the masks add up: 8 for the lower left, 8 + 4 = 12
    // with the middle left, 12 + 16 = 28 with the lower right.
    const std::pair<HUDPart, int> reveals[] = {{HUDPart::BOTTOM_LEFT, 8}, {HUDPart::MIDDLE_LEFT, 12}, {HUDPart::BOTTOM_RIGHT, 28}};
    for (auto [bit, mask] : reveals) {
        main.Show(main.current() | bit);
        EXPECT_EQ(shownMask(), mask);
    }

    const std::pair<const char*, scene::ui::IntroOverlay*> highlights[] = {
        {"MainHUD/BottomLeft/BuildButton", main.introOverlayBuild.Get()}, {"MainHUD/MapToggle/ToggleMapButton", main.introOverlayMap.Get()},
        {"MainHUD/MiddleLeft/Button_units", main.introOverlayRecruit.Get()}, {"MainHUD/MiddleLeft/Button_training", main.introOverlayLeft.Get()}};
    for (auto [control, highlight] : highlights) {
        SCOPED_TRACE(control);
        ASSERT_NE(highlight, nullptr);
        EXPECT_FALSE(highlight->GetGameObject().ActiveSelf()) << "hidden until the intro shows it";
        EXPECT_EQ(&highlight->Enable(), highlight);
        // The screen rectangles are read after a frame has run, once the enabled highlight is in
        // place.
        Frames(1);
        const engine::Rect ring = highlight->GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Rect button = Hud().GetTransform().Find(control)->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        // Two opposite corners are enough: if both lie inside the ring, so does the whole upright
        // rectangle of the button.
        EXPECT_TRUE(ring.Contains({button.x, button.y}) && ring.Contains({button.x + button.width, button.y + button.height}))
            << "it rings its control";
    }
    main.PrepareForIntro(false);
    EXPECT_EQ(shownMask(), 223);
    EXPECT_EQ(main.current(), MainHUD::DEFAULT_VIEW);
    EXPECT_TRUE(Shown("MainHUD/BottomRight/ShopButton"));
    EXPECT_TRUE(Shown("MainHUD/BottomLeft/RankingButton"));
    for (auto [control, highlight] : highlights)
        EXPECT_FALSE(highlight->GetGameObject().ActiveSelf()) << control << ": reset at the intro's end";

    // All eight bits, including the building menu that the default view leaves out.
    main.Show(HUDPart(255));
    EXPECT_EQ(shownMask(), 255);
}

TEST_F(HeadUpDisplayTest, TopLeftShowsMoneyLossesEnergyAndCoinChanges)
{
    auto& topLeft = *main.topLeft.Get();
    // The town holds 1000 money with a limit of 1000, which colours the text red. The values of
    // Ware stand for money, whisky, bubbly, schnaps and beer, in this order.
    ApplyTown(Ware(1000, 0, 0, 0, 0), Ware(1000, 1000, 1000, 1000, 1000), 0);
    ApplyCoins(100);
    EXPECT_EQ(topLeft.money->GetColor(), engine::Color::RED) << "at its limit";
    EXPECT_EQ(topLeft.energy->GetText(), "100%");
    EXPECT_EQ(topLeft.coins->GetText(), "100");
    // The first amount has nothing to be compared with, so 100 coins do not fly as a gain.
    EXPECT_EQ(Flown(topLeft.coinsFlyer.Get()), "hidden");

    ApplyTown(Ware(500, 0, 0, 0, 0));
    EXPECT_EQ(Flown(topLeft.moneyFlyer.Get()), "-500");
    EXPECT_EQ(topLeft.moneyFlyer->flyerText->GetColor(), AResourceAnimator::_resourceColorLoss);
    // Cleared by hand, so that "hidden" after the next town means the gain started no flyer and
    // not that the old loss ran out.
    topLeft.moneyFlyer->Hide();
    ApplyTown(Ware(1000, 0, 0, 0, 0));
    EXPECT_EQ(Flown(topLeft.moneyFlyer.Get()), "hidden") << "a gain";
    EXPECT_EQ(topLeft.money->GetText(), "1.00k") << "a short number, like the trade wares";
    // The short form keeps three digits: 123456 becomes "123k" and 2400 becomes "2.40k".
    ApplyTown(Ware(123456, 2400, 0, 0, 0), Ware(2000000, 5000, 1000, 1000, 1000));
    EXPECT_EQ(topLeft.money->GetText(), "123k");
    // Renders the amount with the label's own settings and returns the font size that was used,
    // after checking that the text fits the label's width. A size of 22 means it was not shrunk.
    const auto sizeOnThePlate = [&topLeft](const char* amount) {
        engine::TextSettings settings = topLeft.money->Settings();
        const engine::TextImage image = engine::TextRenderer::Render(amount, settings);
        EXPECT_LE(image.rect.width, settings.extents.x) << amount;
        return image.fontSizeUsed;
    };
    EXPECT_EQ(sizeOnThePlate("2.40k"), 22);
    EXPECT_LT(sizeOnThePlate("1,234,567,890"), 22) << "shrunk to stay on its plate";
    EXPECT_EQ(main.topRight->whisky->GetText(), "2.40k");
    // Set before the town is applied, because the text is formatted when the amount arrives; the
    // decimal point then becomes a comma.
    engine::Culture::SetCurrent(engine::Culture::Get("de-DE"));
    ApplyTown(Ware(2400, 0, 0, 0, 0));
    EXPECT_EQ(topLeft.money->GetText(), "2,40k") << "the player's culture";

    // Coins fly on a gain too, unlike money: 150 - 100 gives "+50" in the gain colour.
    ApplyCoins(150);
    EXPECT_EQ(Flown(topLeft.coinsFlyer.Get()), "+50");
    EXPECT_EQ(topLeft.coinsFlyer->flyerText->GetColor(), AResourceAnimator::_resourceColorGain);
}

TEST_F(HeadUpDisplayTest, TradeWaresShowOnlyWithTheirTransportAndFollowTheMapAlone)
{
    auto& topRight = *main.topRight.Get();
    // The transports decide which containers are visible; the amounts are written either way, so
    // the hidden beer still reads "1.00k" and turns red.
    ApplyTransports({"whisky", "bubbly"});
    ApplyTown(Ware(0, 10, 20, 30, 1000));
    EXPECT_TRUE(topRight.whiskyContainer->ActiveSelf());
    EXPECT_TRUE(topRight.bubblyContainer->ActiveSelf());
    EXPECT_FALSE(topRight.schnapsContainer->ActiveSelf());
    EXPECT_FALSE(topRight.beerContainer->ActiveSelf()) << "the town holds beer, no transport carries it";
    EXPECT_EQ(topRight.beer->GetText(), "1.00k");
    EXPECT_EQ(topRight.beer->GetColor(), engine::Color::RED);

    // The new list replaces the old one, so whisky disappears although the town still holds it.
    ApplyTransports({"beer"});
    EXPECT_FALSE(topRight.whiskyContainer->ActiveSelf()) << "a map change without a town change";
    EXPECT_TRUE(topRight.beerContainer->ActiveSelf());

    // Compared with the last town, whisky falls from 10 to 5 and beer from 1000 to 900, which fly
    // as losses. Bubbly stays at 20 and schnaps rises from 30 to 40, so neither flies. The whisky
    // loss is noted although its container is hidden.
    ApplyTown(Ware(0, 5, 20, 40, 900));
    EXPECT_EQ(Flown(topRight.whiskyFlyer.Get()), "-5");
    EXPECT_EQ(Flown(topRight.bubblyFlyer.Get()), "hidden");
    EXPECT_EQ(Flown(topRight.schnapsFlyer.Get()), "hidden");
    EXPECT_EQ(Flown(topRight.beerFlyer.Get()), "-100");
}

// Uses the base fixture, as BuildUiRoot brings a HUD of its own along with the window and overlay
// layers that the buttons act on.
TEST_F(HudTest, ButtonsOfLaterFeaturesLogThatTheirWindowIsNotBuiltYet)
{
    engine::GameObject& hud = scene::ui::BuildUiRoot().hud.GetGameObject();
    const std::pair<const char*, const char*> buttons[] = {
        {"MainHUD/MiddleLeft/Button_units", "\"barracks\" is not built yet"},
        {"MainHUD/MiddleLeft/Button_group", "\"group\" is not built yet"},
        {"MainHUD/MiddleLeft/Button_quests", "\"quests\" is not built yet"},
        {"MainHUD/MiddleLeft/Button_training", "\"training\" is not built yet"},
        {"MainHUD/MiddleLeft/Button_defense", "hud: defense"},
        {"MainHUD/BottomRight/ShopButton", "\"shop\" is not built yet"},
        {"MainHUD/TopLeft/Coins", "\"shop\" is not built yet"},
                {"MainHUD/TopRight/beer", "\"outpost\" is not built yet"},
    };
    for (auto [path, logged] : buttons) {
        hud.GetTransform().Find(path)->GetGameObject().GetComponent<engine::Button>()->OnClick().Invoke();
        EXPECT_TRUE(log.Contains(logged)) << path;
    }
    // The remaining two buttons have a target to open, so they are judged by what becomes visible
    // and not by the log.
    hud.GetTransform().Find("MainHUD/BottomRight/MenuButton")->GetGameObject().GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_TRUE(scene::ui::Window::IsVisible()) << "the game menu is built";
    hud.GetTransform().Find("MainHUD/BottomLeft/BuildButton")->GetGameObject().GetComponent<engine::Button>()->OnClick().Invoke();
    EXPECT_TRUE(scene::ui::OverlayController::Current()->build->IsActive()) << "the construction overlay is built";
}

} // namespace
