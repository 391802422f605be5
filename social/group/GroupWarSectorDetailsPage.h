#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TimerHandle.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/Group.h"
#include "models/profiles/IProfileView.h"
#include "ui/windows/Page.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
class UnitImage;
} // namespace scene::ui

namespace vorlApp::social {

// The window page "groupWarSectorDetails" on one of the running war's ten sectors: who holds it
// since when and for how many points, its defenders, a battle running on it, and the attack on it.
// A sector of the own group cannot be attacked, and one with a running battle not until it ends.
// The page follows the group model and closes when the war ends.
class GroupWarSectorDetailsPage final : public scene::ui::Page, public models::profiles::IProfileView {
public:
    static constexpr const char* TAG = "groupWarSectorDetails";
    // Low enough that the window stays below the HUD's standings of the war.
    static constexpr float HEIGHT = 400;
    // Without the start button: a sector of the own group.
    static constexpr float HEIGHT_OWN_SECTOR = 336;
    static constexpr float BUSY_ALPHA = 0.35f;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::GameObject> activeBattleIndicator;
    engine::WeakRef<engine::Text> activeBattleCountdown;
    engine::WeakRef<engine::Text> detailsText;
    engine::WeakRef<engine::Button> startBattle;
    engine::WeakRef<scene::ui::Logo> ownerImage;
    engine::WeakRef<engine::Text> owner;
    engine::WeakRef<engine::GameObject> rankContainer;
    engine::WeakRef<engine::Image> rankIcon;
    engine::WeakRef<engine::Text> rankName;
    engine::WeakRef<engine::GameObject> groupContainer;
    engine::WeakRef<scene::ui::Logo> groupImage;
    engine::WeakRef<engine::Text> groupName;
    engine::WeakRef<engine::Text> unitCount;
    engine::WeakRef<engine::GameObject> unitContainer;
    engine::Prefab unitTemplate;

    // Opens the page on the sector of that index (0 to 9).
    static void Open(int sectorIndex);
    void SetData(int sectorIndex);
    int sectorIndex() const { return _sectorIndex; }
    const std::optional<models::Group::GroupWar::Sector>& sector() const { return _sector; }

    std::string GetTitle() const override;
    // The attack: the sector's battle target in the group-war location's attack setup. The way
    // back reopens this page on the same sector.
    void OnStartBattleClick();

    void Visit(const models::profiles::IUserProfile& profile) override;
    void Visit(const models::profiles::INpcProfile& profile) override;
    void Visit(const models::profiles::IGroupProfile& profile) override;
    void Visit(const models::profiles::IAdminProfile& profile) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGroupChanged();
    void Rebuild();
    void SetHeight(float height);
    // The owner's line, rewritten every second with the time the sector has been held.
    void ShowHeld(const std::string& key, const std::string& name, std::string_view nameColor, bool withPoints);
    void SetStartBattleUsable(bool usable);

    int _sectorIndex = 0;
    std::optional<models::Group::GroupWar::Sector> _sector;
    core::TimerHandle _timer;
    core::TimerHandle _conquerTimer;
    std::vector<engine::WeakRef<scene::ui::UnitImage>> _unitImages;
    models::ChangeSubscription _groupChanged;
};

} // namespace vorlApp::social
