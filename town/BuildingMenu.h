#pragma once

#include <optional>
#include <string>

#include "engine/event/Event.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/hud/ABuildingMenu.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace vorlApp::town {

// The HUD's menu of a tapped building of the own town: its name and level and the buttons of what
// the building stands for (the upgrade page always; recruitment, defense, training, the outpost or
// the group for their types). It follows the town while it is enabled.
class BuildingMenu final : public scene::ui::ABuildingMenu {
public:
    static constexpr float Y_WITH_GROUP_WAR = 210;
    static constexpr float Y_DEFAULT = 315;

    // The town's entry point: closes the content window and opens the menu of the building type
    // on the HUD (only announced in a scene without one).
    static void Open(const std::string& buildingType);
    static inline engine::Event<const std::string&> Opened{"BuildingMenu.Opened"};

    void Show(const std::string& type) override;
    void Hide() override;
    void DoPositioning() override;
    const std::optional<std::string>& Type() const { return _type; }

    void OnBuildingInfoClick();
    void OnBarracksClicked();
    void OnDefenseClick();
    void OnTrainingClicked();
    void OnOutpostClicked();
    void OnGroupClick();

    // The menu's contents in the HUD's "BuildingMenu" object.
    static void Build(engine::GameObject& menu);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw();

    engine::WeakRef<engine::Text> _textTitle;
    engine::WeakRef<engine::Button> _btnInfo;
    engine::WeakRef<engine::Button> _btnBarracks;
    engine::WeakRef<engine::Button> _btnDefense;
    engine::WeakRef<engine::Button> _btnTraining;
    engine::WeakRef<engine::Button> _btnOutpost;
    engine::WeakRef<engine::Button> _btnGroup;
    std::optional<std::string> _type;
    models::ChangeSubscription _townChanged;
};

} // namespace vorlApp::town
