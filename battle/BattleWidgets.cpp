/*
 * Builds ready-made pieces of the battle interface in code, from single texts up to a whole side
 * panel and a booster bar. Each builder creates its objects under the given parent, adds their
 * components and returns the main one, so that the caller can go on wiring it. The panel and the
 * bar also store links to their inner objects in the controller they return, which is how that
 * controller reaches them later.
 */
#include "battle/BattleWidgets.h"

#include "battle/BattlePartyOverlayController.h"
#include "battle/BoosterButtonController.h"
#include "battle/BoosterController.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Translator.h"
#include "ui/widgets/Logo.h"

namespace battle {

namespace widgets = scene::ui::widgets;
using widgets::Place;

engine::Text& BattleWidgets::Caption(engine::GameObject& parent, std::string key, int fontSize, engine::TextAnchor alignment)
{
    engine::Text& text = widgets::Label(parent, "", fontSize, alignment);
    // The label above starts empty; its content comes from the key handed to this component.
    text.GetGameObject().AddComponent<scene::ui::Translator>(std::move(key));
    return text;
}

engine::Text& BattleWidgets::Line(std::string name, engine::GameObject& parent, const Place& place, int fontSize, engine::TextAnchor alignment)
{
    auto& object = widgets::Rect(std::move(name), parent, place);
    engine::Text& text = widgets::AddText(object, "", fontSize, alignment);
    // Best fit may shrink a long text down to size 10, while fontSize is the upper limit. A
    // fontSize below 10 would turn the two limits round.
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(10);
    text.SetResizeTextMaxSize(fontSize);
    return text;
}

engine::Button& BattleWidgets::KeyButton(std::string name, engine::GameObject& parent, const Place& place, std::string key,
                                         std::string_view sprite)
{
    auto& object = widgets::Rect(std::move(name), parent, place);
    widgets::AddImage(object, sprite);
    auto& button = object.AddComponent<engine::Button>();
    // The caption is a child of the object that carries both image and button, with a fixed font
    // size of 26.
    Caption(object, std::move(key), 26);
    return button;
}

BattlePartyOverlayController& BattleWidgets::PartyPanel(std::string name, engine::GameObject& parent, const Place& place)
{
    auto& panel = widgets::Rect(std::move(name), parent, place);
    widgets::AddImage(panel, "panel_dark", {1, 1, 1, 0.9f});
    auto& plate = panel.AddComponent<BattlePartyOverlayController>();
    // The controller gets both role sprites, whichever side the panel is for; the role image below
    // starts with the attacker's.
    plate.attackerIcon = engine::SpriteLibrary::Get("battle_attacker");
    plate.defenderIcon = engine::SpriteLibrary::Get("battle_defender");
    auto& role = widgets::Rect("RoleIcon", panel, {{0, 1}, {0, 1}, {36, 36}, {10, -10}, {0, 1}});
    plate.roleIcon = &widgets::AddImage(role, "battle_attacker");

    // Logo, name and rank hang under this one object, so they can be shown or hidden together. The
    // role icon, counters and boosters are children of the panel itself and are not affected by
    // it.
    auto& user = widgets::Rect("UserContainer", panel, Place::Stretch());
    plate.userContainer = &user;
    auto& logo = widgets::Rect("Logo", user, {{0, 1}, {0, 1}, {64, 64}, {52, -8}, {0, 1}});
    // Build has to run first, because the Logo component is fetched from the same object right
    // after it.
    scene::ui::Logo::Build(logo, {64, 64});
    plate.logo = logo.GetComponent<scene::ui::Logo>();
    plate.username = &Line("Username", user, {{0, 1}, {0, 1}, {200, 30}, {124, -8}, {0, 1}}, 22);
    auto& rank = widgets::Rect("RankIcon", user, {{0, 1}, {0, 1}, {26, 26}, {124, -42}, {0, 1}});
    plate.rankIcon = &widgets::AddImage(rank, "ranks/1");
    plate.rankName = &Line("RankName", user, {{0, 1}, {0, 1}, {170, 26}, {156, -42}, {0, 1}}, 18);

    // Start, losses and what is left, each behind its picture.
    const std::pair<const char*, engine::WeakRef<engine::Text> BattlePartyOverlayController::*> counters[] = {
        {"icon_units", &BattlePartyOverlayController::start},
        {"battle_losses", &BattlePartyOverlayController::losses},
        {"battle_left", &BattlePartyOverlayController::current},
    };
    float x = 12;
    // Each row pairs a sprite name with the controller field that receives its text, so a new
    // counter needs a row here and a field of that type. The sprite name also names the objects,
    // as in "icon_unitsIcon" and "icon_unitsText".
    for (const auto& [icon, field] : counters) {
        auto& picture = widgets::Rect(std::string(icon) + "Icon", panel, {{0, 1}, {0, 1}, {28, 28}, {x, -82}, {0, 1}});
        widgets::AddImage(picture, icon).SetType(engine::Image::Type::Simple);
        plate.*field = &Line(std::string(icon) + "Text", panel, {{0, 1}, {0, 1}, {70, 28}, {x + 32, -82}, {0, 1}}, 20);
        // Pictures stand at x 12, 120 and 228, and their texts 32 further on. A text is 70 wide,
        // so a counter takes 102 of each step of 108.
        x += 108;
    }
    auto& boosters = widgets::Rect("BoosterContainer", panel, {{0, 0}, {0, 0}, {4 * 36, 32}, {12, 8}, {0, 0}});
    plate.boosterContainer = &boosters;
    // The four slots stand at 15, 51, 87 and 123; being 30 wide, they leave gaps of 6. The
    // controller is given the container, not the single slots, so the slots are reached as its
    // children.
    for (int i = 0; i < 4; ++i) {
        auto& slot = widgets::Rect("Booster" + std::to_string(i), boosters, {{0, 0.5f}, {0, 0.5f}, {30, 30}, {15.0f + 36.0f * float(i), 0}});
        widgets::AddImage(slot, "icon_boost").SetType(engine::Image::Type::Simple);
    }
    return plate;
}

BoosterController& BattleWidgets::BoosterBar(engine::GameObject& parent, const Place& place, std::initializer_list<const char*> types)
{
    auto& bar = widgets::Rect("Booster", parent, place);
    auto& controller = bar.AddComponent<BoosterController>();
    float x = 0;
    for (const char* type : types) {
        // The object must carry the type as its name: BoosterController looks up the rules by it
        // and returns it for active boosters. Positions run 38, 122, 206 and so on, 76 wide with
        // gaps of 8.
        auto& object = widgets::Rect(type, bar, {{0, 0.5f}, {0, 0.5f}, {76, 76}, {38 + x, 0}});
        // A transparent target: the looks below show the state.
        widgets::AddImage(object, "white", {1, 1, 1, 0});
        auto& button = object.AddComponent<BoosterButtonController>();
        const std::string icon = std::string("boosterIcons/") + type;
        // The lambda holds references to this round's object and icon, so it must not be kept
        // beyond the loop body.
        auto look = [&object, &icon](const char* name, engine::Color tint) -> engine::GameObject& {
            auto& state = widgets::Rect(name, object, Place::Stretch());
            widgets::AddImage(state, icon, tint).SetType(engine::Image::Type::Simple);
            return state;
        };
        auto& buyable = look("BuyableState", {1, 1, 1, 0.45f});
        auto& plus = widgets::Rect("Buy", buyable, {{1, 0}, {1, 0}, {30, 30}, {-2, 2}, {1, 0}});
        widgets::AddImage(plus, "coin").SetType(engine::Image::Type::Simple);
        auto& count = look("CountState", engine::Color::WHITE);
        auto& badge = widgets::Rect("Count", count, {{1, 1}, {1, 1}, {34, 28}, {2, 2}, {1, 1}});
        widgets::AddImage(badge, "badge");
        button.countText = &widgets::Label(badge, "0", 18);
        auto& active = look("ActiveState", engine::Color::WHITE);
        auto& tick = widgets::Rect("Check", active, {{1, 0}, {1, 0}, {30, 30}, {-2, 2}, {1, 0}});
        widgets::AddImage(tick, "check").SetType(engine::Image::Type::Simple);
        auto& ring = widgets::Rect("Ring", active, Place::Stretch(-4));
        // The ring is created after the tick, so it is moved to the first place among the siblings
        // to come before it.
        widgets::AddImage(ring, "white", {1, 0.85f, 0.2f, 0.35f}).GetGameObject().GetTransform().SetAsFirstSibling();
        // The button's Draw shows one of these three looks at a time, which is why all three must
        // be linked.
        button.buyableState = &buyable;
        button.countState = &count;
        button.activeState = &active;
        // The order of the type list becomes the button order, and with it the order in which
        // active boosters are reported.
        controller.boosterButtons.push_back(&button);
        x += 84;
    }
    return controller;
}

} // namespace battle
