/*
 * Builds the game menu as a hidden page object with a grid of buttons, made from a local table in
 * table order. Each table row pairs an object name and a text key with a handler that calls the
 * MenuPage component, so that component is added before the table is written. After making a
 * button, the loop compares its name to decide whether it gets a badge. Nothing shows until
 * Page::Show activates the object.
 */
#include "ui/windows/MenuPageBuilder.h"

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/Translator.h"
#include "ui/hud/badges/AchievementBubble.h"
#include "ui/hud/badges/BadgeBuilder.h"
#include "ui/hud/badges/BattleBubble.h"
#include "ui/hud/badges/FriendBubble.h"
#include "ui/hud/badges/MenuQuestBubble.h"
#include "ui/hud/badges/MessageBubble.h"
#include "ui/hud/badges/NewsBubble.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/MenuPage.h"

namespace scene::ui {

MenuPage& BuildMenuPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("MenuPage", content, widgets::Place::Center({640, 480}));
    // PageRegistry lists this builder under the same constant, so the object's tag and the
    // registered tag stay equal.
    object.SetTag(MenuPage::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<MenuPage>();

    auto& grid = widgets::Rect("Buttons", object, widgets::Place::Stretch(20));
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    // Three cells and two gaps take 3 * 190 + 2 * 15 = 600, the page's 640 less 20 at each side.
    // Fourteen buttons in threes need five rows, 5 * 64 + 4 * 16 = 384 high.
    layout.SetCellSize({190, 64});
    layout.SetSpacing({15, 16});
    // From the top, so that a row added at the end moves none of the others.
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);

    struct Entry {
        const char* name;
        const char* key;
        std::function<void()> click;
    };
    const Entry entries[] = {
        {"ProfileButton", "game.menu.profile", [&page] { page.OnShowProfileClick(); }},
        {"AchievementsButton", "game.menu.achievements", [&page] { page.OnShowAchievementsClick(); }},
        {"QuestsButton", "game.menu.quests", [&page] { page.OnShowQuestsClick(); }},
        {"RanksButton", "game.menu.ranks", [&page] { page.OnContentButtonClick("ranks"); }},
        {"BattleReportsButton", "game.menu.battleReports", [&page] { page.OnContentButtonClick("battleReports"); }},
        {"ChatButton", "game.menu.chat", [&page] { page.OnContentButtonClick("chat"); }},
        {"MessagesButton", "game.menu.messages", [&page] { page.OnContentButtonClick("messages"); }},
        {"FriendsButton", "game.menu.friends", [&page] { page.OnContentButtonClick("friends"); }},
        {"NewsButton", "game.menu.news", [&page] { page.OnContentButtonClick("news"); }},
        {"SettingsButton", "game.menu.settings", [&page] { page.OnContentButtonClick("settings"); }},
        {"SupportButton", "game.menu.support", [&page] { page.OnContentButtonClick("support"); }},
        {"ImprintButton", "game.menu.imprint", [&page] { page.OnShowImprintClick(); }},
        {"LegalButton", "game.menu.legal", [&page] { page.OnShowLegalClick(); }},
        {"LogoutButton", "game.menu.logout", [&page] { page.OnLogoutButtonClick(); }},
    };
    for (const Entry& entry : entries) {
        auto& button = widgets::TextButton(entry.name, grid, widgets::Place::Center({280, 72}), "");
        button.OnClick().AddListener(entry.click);
        // The button is made with an empty text and the Translator goes on its first child, so
        // this depends on the order of the button's children.
        button.GetGameObject().GetChild(0).AddComponent<Translator>(entry.key);
        // Compared as text, since == on two const char pointers would compare addresses. An entry
        // renamed only in the table loses its reference or badge without an error.
        if (std::string_view(entry.name) == "LogoutButton")
            page.logoutButton = &button.GetGameObject();
        if (std::string_view(entry.name) == "AchievementsButton")
            BadgeBuilder::Build<AchievementBubble>(button.GetGameObject());
        if (std::string_view(entry.name) == "QuestsButton")
            BadgeBuilder::Build<MenuQuestBubble>(button.GetGameObject());
        if (std::string_view(entry.name) == "BattleReportsButton")
            BadgeBuilder::Build<BattleBubble>(button.GetGameObject());
        if (std::string_view(entry.name) == "MessagesButton")
            BadgeBuilder::Build<MessageBubble>(button.GetGameObject(), "all");
        if (std::string_view(entry.name) == "FriendsButton")
            BadgeBuilder::Build<FriendBubble>(button.GetGameObject());
        if (std::string_view(entry.name) == "NewsButton")
            BadgeBuilder::Build<NewsBubble>(button.GetGameObject());
    }
    return page;
}

} // namespace scene::ui
