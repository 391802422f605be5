/*
 * Builds the challenge window as a hidden tree of objects and hands its parts to the Challenge
 * component. BuildChallenge makes a frame with two columns: the level side with slider, unit
 * cells, award row and start button, and the rank side with the rank box and the ranking rows that
 * Row makes. Pictures set here are starting values; counts, levels and ranks are left to the
 * window and its entries. Input runs the other way, from the button and slider listeners into the
 * window's methods. Award entries are not created here: the window gets the prefab from
 * AwardTemplate for them.
 */
#include "social/challenge/ChallengeBuilder.h"

#include <string>

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "social/challenge/Challenge.h"
#include "social/challenge/ChallengeAwardEntry.h"
#include "social/challenge/ChallengeUnit.h"
#include "social/ranking/RankingChallengeEntry.h"
#include "town/PageParts.h"
#include "town/units/UnitWidgets.h"
#include "ui/Translator.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/ShrinkToFit.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using town::PageParts;
using widgets::Place;

constexpr engine::Color LIGHT{0.95f, 0.93f, 0.88f, 1};

// Makes a centred line whose wording comes from a Translator with the given key. Lines whose text
// changes with the data are made with PageParts::Line instead.
engine::Text& Caption(const std::string& name, engine::GameObject& parent, const Place& place, const char* key, int size,
                      engine::Color color = PageParts::INK)
{
    engine::Text& text = PageParts::Line(name, parent, place, size, engine::TextAnchor::MiddleCenter, color);
    text.GetGameObject().AddComponent<scene::ui::Translator>(key);
    return text;
}

// The lambda captures nothing, so the prefab can still be instantiated after this function has
// returned. Each run wires a ChallengeAwardEntry to its own icon and text.
engine::Prefab AwardTemplate()
{
    return engine::Prefab("ChallengeAward", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({120, 56});
        widgets::AddImage(root, "panel_dark", {1, 1, 1, 0.9f});
        auto& entry = root.AddComponent<ChallengeAwardEntry>();
        auto& icon = widgets::Rect("Icon", root, {{0, 0.5f}, {0, 0.5f}, {44, 44}, {28, 0}});
        // A starting picture; ChallengeAwardEntry::SetData replaces it with the reward's own
        // sprite.
        entry.iconImage = &widgets::AddImage(icon, "rewardImages/money");
        entry.iconImage->SetType(engine::Image::Type::Simple);
        // The text is 120 - 60 = 60 wide and centred 28 right of the middle, so it runs from 58 to
        // 118; the icon ends at 28 + 22 = 50.
        entry.amountText = &PageParts::Line("Amount", root, {{0, 0.5f}, {1, 0.5f}, {-60, 40}, {28, 0}}, 22, engine::TextAnchor::MiddleLeft, LIGHT);
    });
}

// Builds one ranking row, 52 high and hung by its top edge at y, and wires its parts to the
// RankingChallengeEntry on it. The caller chooses the spacing; the index only goes into the
// object's name.
RankingChallengeEntry& Row(engine::GameObject& parent, int index, float y)
{
    auto& root = widgets::Rect("Row" + std::to_string(index), parent, {{0, 1}, {1, 1}, {0, 52}, {0, y}, {0.5f, 1}});
    auto& back = widgets::Rect("Back", root, Place::Stretch(2));
    widgets::AddImage(back, "panel_dark", {1, 1, 1, 0.9f});
    auto& row = root.AddComponent<RankingChallengeEntry>();
    // The highlight lies over Back and under the parts added after it, so the order of creation
    // matters: created last, it would cover the texts. It starts hidden.
    auto& own = widgets::Rect("Own", root, Place::Stretch(2));
    widgets::AddImage(own, "panel_dark", {0.15f, 0.45f, 0.2f, 1});
    own.SetActive(false);
    row.backgroundImage = &own;
    auto& place = widgets::Rect("Position", root, {{0, 0.5f}, {0, 0.5f}, {44, 44}, {30, 0}});
    row.imgPosition = &widgets::AddImage(place, "ranking/place4");
    row.imgPosition->SetType(engine::Image::Type::Simple);
    row.textPosition = &PageParts::Line("Text", place, Place::Stretch(4), 18, engine::TextAnchor::MiddleCenter, PageParts::INK);
    // Index 0 holds ranking/place1 and index 3 holds ranking/place4, so the index is one below the
    // number in the name.
    for (int i = 0; i < 4; ++i)
        row.positionSprites[static_cast<std::size_t>(i)] = engine::SpriteLibrary::Get("ranking/place" + std::to_string(i + 1));
    auto& logo = widgets::Rect("Logo", root, {{0, 0.5f}, {0, 0.5f}, {44, 44}, {82, 0}});
    // Build has to run before the lookup, because row.logo takes the Logo component found on this
    // same object.
    scene::ui::Logo::Build(logo, {44, 44});
    row.logo = logo.GetComponent<scene::ui::Logo>();
    row.textTop = &PageParts::Line("Top", root, {{0, 0.5f}, {0, 0.5f}, {230, 26}, {230, 12}}, 18, engine::TextAnchor::MiddleLeft, LIGHT);
    row.textMiddle = &PageParts::Line("Middle", root, {{0, 0.5f}, {0, 0.5f}, {110, 20}, {170, -14}}, 14, engine::TextAnchor::MiddleLeft, LIGHT);
    row.textBottom = &PageParts::Line("Bottom", root, {{0, 0.5f}, {0, 0.5f}, {120, 20}, {290, -14}}, 14, engine::TextAnchor::MiddleLeft, LIGHT);
    auto& rank = widgets::Rect("ChallengeRank", root, {{1, 0.5f}, {1, 0.5f}, {36, 36}, {-150, 0}});
    row.imgChallengeRank = &widgets::AddImage(rank, "icon_trophy");
    row.imgChallengeRank->SetType(engine::Image::Type::Simple);
    row.textChallengeRank = &PageParts::Line("ChallengeRankText", root, {{1, 0.5f}, {1, 0.5f}, {40, 26}, {-110, 0}}, 18,
                                             engine::TextAnchor::MiddleCenter, LIGHT);
    row.textScore = &PageParts::Line("Score", root, {{1, 0.5f}, {1, 0.5f}, {80, 26}, {-46, 0}}, 18, engine::TextAnchor::MiddleRight, LIGHT);
    return row;
}

} // namespace

scene::ui::FullscreenWindow& BuildChallenge(engine::GameObject& layer)
{
    auto& object = widgets::Rect("Challenge", layer, Place::Stretch());
    object.SetTag(Challenge::TAG);
    // Hidden before the component and the children are added, and nothing in this builder shows it
    // again.
    object.SetActive(false);
    auto& window = object.AddComponent<Challenge>();
    widgets::AddImage(object, "white", {0.05f, 0.06f, 0.1f, 0.8f});
    // Of the 1200 width, the level column (620 wide, centred on 330) covers 20 to 640, and the
    // rank column (540 wide, centred 290 from the right edge) covers 640 to 1180. Changing one
    // column's width means moving the other.
    auto& frame = widgets::Rect("Frame", object, Place::Center({1200, 680}));
    frame.AddComponent<scene::ui::ShrinkToFit>();
    widgets::AddImage(frame, "panel");
    Caption("Title", frame, {{0.5f, 1}, {0.5f, 1}, {600, 50}, {0, -34}}, "challenge.title", 34);
    auto& closeObject = widgets::Rect("CloseButton", frame, {{1, 1}, {1, 1}, {64, 64}, {-40, -40}});
    widgets::AddImage(closeObject, "close").SetType(engine::Image::Type::Simple);
    // The listener keeps a plain reference to the window, which relies on the button living inside
    // the window's own object tree.
    closeObject.AddComponent<engine::Button>().OnClick().AddListener([&window] { window.OnCloseClick(); });

    // The level: its slider, enemy units and awards.
    auto& left = widgets::Rect("Level", frame, {{0, 0}, {0, 1}, {620, -90}, {330, -40}});
    window.levelText = &PageParts::Line("LevelText", left, {{0.5f, 1}, {0.5f, 1}, {560, 40}, {0, -20}}, 28, engine::TextAnchor::MiddleCenter,
                                        PageParts::INK);
    engine::Slider& slider = town::UnitWidgets::Bar("LevelSlider", left, {{0.5f, 1}, {0.5f, 1}, {520, 30}, {0, -74}}, {0, 170 / 255.0f, 61 / 255.0f, 1},
                                                    town::UnitWidgets::Handle::With);
    // The listener is added after these setters, so nothing they trigger can reach OnSliderChanged
    // while levelSlider is still unset.
    slider.SetMinValue(1);
    slider.SetWholeNumbers(true);
    slider.OnValueChanged().AddListener([&window](float value) { window.OnSliderChanged(value); });
    window.levelSlider = &slider;
    auto& unitsRow = widgets::Rect("Units", left, {{0.5f, 1}, {0.5f, 1}, {580, 110}, {0, -160}});
    widgets::AddImage(unitsRow, "panel_dark", {1, 1, 1, 0.9f});
    // Six cells, 95 apart: the first is centred on 52 and the last on 52 + 5 * 95 = 527, so with a
    // width of 88 they span 8 to 571 of the row's 580.
    float x = 0;
    for (int i = 0; i < 6; ++i) {
        auto& cell = widgets::Rect("Unit" + std::to_string(i), unitsRow, {{0, 0.5f}, {0, 0.5f}, {88, 100}, {52 + x, 0}});
        auto& unit = cell.AddComponent<ChallengeUnit>();
        auto& icon = widgets::Rect("Icon", cell, {{0.5f, 1}, {0.5f, 1}, {60, 60}, {0, -4}, {0.5f, 1}});
        unit.unitIconImage = &widgets::AddImage(icon, "icon_defense");
        unit.unitIconImage->SetType(engine::Image::Type::Simple);
        unit.unitNumText = &PageParts::Line("Num", cell, {{0, 0}, {1, 0}, {0, 30}, {0, 4}, {0.5f, 0}}, 22, engine::TextAnchor::MiddleCenter, LIGHT);
        // The index in units is the cell's place from the left, so the order of these calls
        // counts.
        window.units.push_back(&unit);
        x += 95;
    }
    Caption("AwardsTitle", left, {{0.5f, 1}, {0.5f, 1}, {560, 30}, {0, -236}}, "challenge.awards", 22);
    auto& awards = widgets::Rect("Awards", left, {{0.5f, 1}, {0.5f, 1}, {580, 60}, {0, -286}});
    auto& awardRow = awards.AddComponent<engine::HorizontalLayoutGroup>();
    awardRow.SetSpacing(8);
    awardRow.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The group only places the entries and leaves them their own size of 120 by 56. With the
    // spacing of 8, four awards take 4 * 120 + 3 * 8 = 504 of the 580.
    awardRow.SetChildControlWidth(false);
    awardRow.SetChildControlHeight(false);
    awardRow.SetChildForceExpandWidth(false);
    awardRow.SetChildForceExpandHeight(false);
    window.awardContainer = &awards;
    window.SetAwardTemplate(AwardTemplate());
    engine::Button& start = widgets::TextButton("StartButton", left, {{0.5f, 0}, {0.5f, 0}, {260, 64}, {0, 50}}, "", "button_red");
    if (auto* caption = start.GetGameObject().GetComponentInChildren<engine::Text>(true))
        caption->GetGameObject().AddComponent<scene::ui::Translator>("challenge.start");
    start.OnClick().AddListener([&window] { window.OnStartButtonClick(); });
    window.startButton = &start;

    // The player's challenge rank and the boards.
    auto& right = widgets::Rect("Rank", frame, {{1, 0}, {1, 1}, {540, -90}, {-290, -40}});
    auto& rankBox = widgets::Rect("RankBox", right, {{0, 1}, {1, 1}, {0, 110}, {0, -10}, {0.5f, 1}});
    widgets::AddImage(rankBox, "panel_dark", {1, 1, 1, 0.9f});
    auto& rankIcon = widgets::Rect("RankImage", rankBox, {{0, 0.5f}, {0, 0.5f}, {80, 80}, {54, 0}});
    window.rankImage = &widgets::AddImage(rankIcon, "icon_trophy");
    window.rankImage->SetType(engine::Image::Type::Simple);
    window.rankText = &PageParts::Line("RankText", rankIcon, {{0.5f, 0}, {0.5f, 0}, {60, 28}, {0, -6}}, 22, engine::TextAnchor::MiddleCenter, LIGHT);
    window.rankBonusText = &PageParts::Line("RankBonus", rankBox, {{0, 1}, {1, 1}, {-130, 30}, {60, -22}}, 18, engine::TextAnchor::MiddleLeft, LIGHT);
    window.rankSlider = &PageParts::Bar("RankSlider", rankBox, {{0, 0.5f}, {1, 0.5f}, {-150, 22}, {60, -8}}, {0, 170 / 255.0f, 61 / 255.0f, 1});
    // Challenge::RankProgress gives the fill as 0 to 100, so the bar needs the same range.
    window.rankSlider->SetMaxValue(100);
    window.rankProgressText = &PageParts::Line("RankProgress", rankBox, {{0, 0}, {1, 0}, {-130, 26}, {60, 18}}, 18, engine::TextAnchor::MiddleLeft, LIGHT);

    // 130 less height, moved down by half of that, keeps just the top 130 of the column free; the
    // rank box takes 10 to 120 of it.
    auto& boards = widgets::Rect("Rankings", right, {{0, 0}, {1, 1}, {0, -130}, {0, -65}});
    // Rows are 52 high and step by 54, which leaves a gap of 2. The top three start at 0, -54 and
    // -108; the extra 10 sets the second group apart, from -172 to -388, so the last row ends at
    // 440 of the 680 - 90 - 130 = 460 available.
    float y = 0;
    for (int i = 0; i < 3; ++i, y -= 54)
        window.rankingTopThree.push_back(&Row(boards, i, y));
    y -= 10;
    for (int i = 0; i < 5; ++i, y -= 54)
        window.rankingMyRange.push_back(&Row(boards, 3 + i, y));
    window.rankingContainer = &boards;
    // The same rectangle as the boards, so showing one in place of the other shifts nothing.
    auto& loading = widgets::Rect("RankingLoading", right, {{0, 0}, {1, 1}, {0, -130}, {0, -65}});
    Caption("Text", loading, Place::Stretch(), "ranking.loading", 22);
    window.rankingLoadingContainer = &loading;
    return window;
}

} // namespace vorlApp::social
