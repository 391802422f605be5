/*
 * Builds two group-war pages in code: the registration page and the page of one sector's details.
 * Each builder creates a tagged object under the content, switches it off, adds the page component
 * and then gives it pointers to the parts it has to change. Button listeners lead back into the
 * page by reference. Parts that show only in some states start switched off, and the finished page
 * is returned still inactive.
 */
#include "social/group/GroupWarPageBuilders.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupWarRegistrationPage.h"
#include "social/group/GroupWarSectorDetailsPage.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/UnitImage.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {

namespace widgets = scene::ui::widgets;
using widgets::Place;

GroupWarRegistrationPage& BuildGroupWarRegistrationPage(engine::GameObject& content)
{
    // The offset is half the height, 200 of 400, which puts the page's top edge on the content's
    // top edge. Changing one number means changing the other.
    auto& object = widgets::Rect("GroupWarRegistrationPage", content, {{0.5f, 1}, {0.5f, 1}, {700, 400}, {0, -200}});
    object.SetTag(GroupWarRegistrationPage::TAG);
    // Switched off before the component is added, so the page is wired completely while its object
    // is inactive.
    object.SetActive(false);
    auto& page = object.AddComponent<GroupWarRegistrationPage>();
    GroupParts::Picture("Icon", object, {{0.5f, 1}, {0.5f, 1}, {80, 80}, {0, -60}}, "icon_group");
    GroupParts::Caption("Info", object, {{0, 1}, {1, 1}, {-60, 90}, {0, -150}}, "groupWar.registration.info", 22);

    auto& panel = widgets::Rect("Registration", object, {{0, 1}, {1, 1}, {-60, 100}, {0, -260}});
    widgets::AddImage(panel, "panel_dark", GroupParts::DEEP);
    page.logo = &GroupParts::LogoAt("Logo", panel, {{0, 0.5f}, {0, 0.5f}, {80, 80}, {56, 0}});
    page.regText = &GroupParts::Line("Text", panel, {{0, 0}, {1, 1}, {-120, -12}, {50, 0}}, 22, engine::TextAnchor::MiddleLeft,
        GroupParts::LIGHT);
    panel.SetActive(false);

    // Register and unregister lie on exactly the same place, so no more than one of them may be
    // visible at a time. Both start off.
    auto& registerButton = GroupParts::CaptionButton("Register", object, {{0.5f, 0}, {0.5f, 0}, {320, 60}, {0, 46}}, "groupWar.register");
    registerButton.OnClick().AddListener([&page] { page.OnRegisterClick(); });
    // The page gets the button's object, not the button, so that switching it takes the background
    // and the caption along.
    page.registerButton = &registerButton.GetGameObject();
    auto& unregisterButton =
        GroupParts::CaptionButton("Unregister", object, {{0.5f, 0}, {0.5f, 0}, {320, 60}, {0, 46}}, "groupWar.unregister", "button_red");
    unregisterButton.OnClick().AddListener([&page] { page.OnUnregisterClick(); });
    page.unregisterButton = &unregisterButton.GetGameObject();
    registerButton.GetGameObject().SetActive(false);
    unregisterButton.GetGameObject().SetActive(false);
    return page;
}

GroupWarSectorDetailsPage& BuildGroupWarSectorDetailsPage(engine::GameObject& content)
{
    // The height comes from the page class and is used for the size and for the offset, so the top
    // edge stays on the content's top edge when the constant changes.
    const float height = GroupWarSectorDetailsPage::HEIGHT;
    auto& object = widgets::Rect("GroupWarSectorDetailsPage", content, {{0.5f, 1}, {0.5f, 1}, {700, height}, {0, -height / 2}});
    object.SetTag(GroupWarSectorDetailsPage::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<GroupWarSectorDetailsPage>();

    // Everything hangs from the top edge, so that the page can lose its bottom with the button.
    auto& ownerRow = widgets::Rect("Owner", object, {{0, 1}, {1, 1}, {-40, 100}, {0, -60}});
    page.ownerImage = &GroupParts::LogoAt("Logo", ownerRow, {{0, 0.5f}, {0, 0.5f}, {96, 96}, {52, 0}});
    // The three lines of this row share one left edge: 120 narrower and shifted by 60 means they
    // start at 120, right of the logo, which ends at 100, and run to the row's right edge.
    page.owner = &GroupParts::Line("Name", ownerRow, {{0, 1}, {1, 1}, {-120, 36}, {60, -20}}, 30, engine::TextAnchor::MiddleLeft);
    auto& rank = widgets::Rect("Rank", ownerRow, {{0, 0.5f}, {1, 0.5f}, {-120, 32}, {60, 0}});
    page.rankIcon = &GroupParts::Picture("Icon", rank, {{0, 0.5f}, {0, 0.5f}, {30, 30}, {15, 0}}, "empty");
    page.rankName = &GroupParts::Line("Text", rank, {{0, 0}, {1, 1}, {-38, 0}, {19, 0}}, 22, engine::TextAnchor::MiddleLeft);
    // The container holds icon and text together, so the page can hide the rank as a whole; the
    // group below works the same way. Each has its own fixed place, so hiding one does not move
    // the other.
    page.rankContainer = &rank;
    auto& group = widgets::Rect("Group", ownerRow, {{0, 0}, {1, 0}, {-120, 34}, {60, 18}});
    page.groupImage = &GroupParts::LogoAt("Logo", group, {{0, 0.5f}, {0, 0.5f}, {32, 32}, {16, 0}});
    page.groupName = &GroupParts::Line("Text", group, {{0, 0}, {1, 1}, {-40, 0}, {20, 0}}, 22, engine::TextAnchor::MiddleLeft);
    page.groupContainer = &group;

    // The rows are stacked by hand, counted from the top: the owner takes 10 to 110, the details
    // 116 to 204, the running battle 210 to 254 and the units 262 to 318. A taller row means
    // moving every row below it.
    auto& details = widgets::Rect("Details", object, {{0, 1}, {1, 1}, {-40, 88}, {0, -160}});
    widgets::AddImage(details, "panel_dark", GroupParts::DEEP);
    page.detailsText = &GroupParts::Line("Text", details, Place::Stretch(12), 22, engine::TextAnchor::MiddleLeft, GroupParts::LIGHT);
    // Keeps the font at its set size of 22; with best fit on, the size would change with the
    // amount of text.
    page.detailsText->SetResizeTextForBestFit(false);

    auto& battle = widgets::Rect("ActiveBattle", object, {{0, 1}, {1, 1}, {-40, 44}, {0, -232}});
    widgets::AddImage(battle, "panel_shadow");
    GroupParts::Picture("Icon", battle, {{0, 0.5f}, {0, 0.5f}, {34, 34}, {30, 0}}, "icon_time");
    // Caption and countdown split the row at 65 percent. On its width of 660 the caption runs from
    // 60, past the icon, to 429, and the countdown from there to 640.
    GroupParts::Caption("Caption", battle, {{0, 0}, {0.65f, 1}, {-60, 0}, {30, 0}}, "groupWar.sector.battleRunning", 22,
        engine::TextAnchor::MiddleLeft, engine::Color::WHITE);
    page.activeBattleCountdown = &GroupParts::Line("Countdown", battle, {{0.65f, 0}, {1, 1}, {-20, 0}, {-10, 0}}, 24,
        engine::TextAnchor::MiddleRight, engine::Color::WHITE);
    // Off from the start; the page holds the pointer to the whole strip, so icon, caption and
    // countdown switch together.
    battle.SetActive(false);
    page.activeBattleIndicator = &battle;

    // The defenders: one icon per defense unit type, solid for those the sector holds, and their
    // total.
    auto& units = widgets::Rect("Units", object, {{0, 1}, {1, 1}, {-40, 56}, {0, -290}});
    widgets::AddImage(units, "panel");
    GroupParts::Caption("Title", units, {{0, 0}, {0.3f, 1}, {0, 0}, {10, 0}}, "groupWar.sector.defenders", 22, engine::TextAnchor::MiddleLeft);
    page.unitCount = &GroupParts::Line("Count", units, {{0.82f, 0}, {1, 1}, {-20, 0}, {-10, 0}}, 24, engine::TextAnchor::MiddleRight);
    // The icons get the middle part between title and count, from 30 to 82 percent, about 343 of
    // the 660.
    auto& icons = widgets::Rect("Icons", units, {{0.3f, 0}, {0.82f, 1}, {0, -8}, {0, 0}});
    auto& row = icons.AddComponent<engine::HorizontalLayoutGroup>();
    // The layout only places the icons and neither sizes nor stretches them, so each keeps the 44
    // by 44 of its template. With gaps of 6, six icons need 294 and fit, while seven need 344 and
    // just exceed the space.
    row.SetSpacing(6);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    page.unitContainer = &icons;
    // The template is a function that captures nothing, so it does not depend on this builder's
    // local variables when an icon is made later.
    page.unitTemplate = engine::Prefab("UnitImage", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({44, 44});
        auto& image = widgets::AddImage(root, "icon_defense");
        // A simple image with its aspect kept fits the picture inside the square without
        // distorting it.
        image.SetType(engine::Image::Type::Simple);
        image.SetPreserveAspect(true);
        root.AddComponent<scene::ui::UnitImage>();
    });

    // The one part anchored to the bottom edge, so it moves along when the page's height changes.
    // It takes 12 to 72 above that edge.
    auto& start = GroupParts::CaptionButton("StartBattle", object, {{0.5f, 0}, {0.5f, 0}, {340, 60}, {0, 42}}, "groupWar.sector.attack");
    // A canvas group acts on the button and everything below it, so background and caption can be
    // dimmed or blocked as one.
    start.GetGameObject().AddComponent<engine::CanvasGroup>();
    start.OnClick().AddListener([&page] { page.OnStartBattleClick(); });
    page.startBattle = &start;
    return page;
}

} // namespace vorlApp::social
