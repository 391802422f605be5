#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/codec/OrderedMap.h"
#include "engine/scene/Color.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/Duel.h"
#include "ui/windows/IDuelPage.h"
#include "ui/windows/Page.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
class ResourceEntity;
class UnitImage;
} // namespace scene::ui

namespace battle {



// The window page "pvpDetails": the duel opponent the server drew, with the army it defends with
// and the loot on offer, a change of opponent (free while the player has changes left, else for
// coins) and the attack, set up in the own town.
class PvPDetailsPage final : public scene::ui::Page, public scene::ui::IDuelPage {
public:
    static constexpr const char* TAG = scene::ui::IDuelPage::TAG;
    static constexpr engine::Color BTN_COIN_COLOR{222 / 255.0f, 136 / 255.0f, 0, 1};
    static constexpr engine::Color BTN_FREE_COLOR{1 / 255.0f, 174 / 255.0f, 223 / 255.0f, 1};

    engine::WeakRef<scene::ui::ResourceEntity> money;
    engine::WeakRef<scene::ui::ResourceEntity> whisky;
    engine::WeakRef<scene::ui::ResourceEntity> bubbly;
    engine::WeakRef<scene::ui::ResourceEntity> schnaps;
    engine::WeakRef<scene::ui::ResourceEntity> beer;
    engine::WeakRef<engine::Image> imageChangeOpponent;
    engine::WeakRef<scene::ui::Logo> _opponentLogo;
    engine::WeakRef<engine::Text> _txtOpponentName;
    engine::WeakRef<engine::Text> _txtOpponentGroupName;
    engine::WeakRef<engine::Text> PvPProtectionHint;
    engine::WeakRef<engine::Text> _txtUnitNum;
    engine::WeakRef<engine::GameObject> _unitContainer;
    engine::Prefab unitImageTemplate;

    void UpdateData(const vorlApp::models::Duel& data) override;
    std::string GetTitle() const override;
    void OnStartBattleClick();
    void OnChangeOpponentClick();

    const std::shared_ptr<const vorlApp::models::profiles::IUserProfileable>& opponent() const { return _opponent; }
    // The protection hint's text: the red bold lead and the hint.
    static std::string ProtectionHintText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateView();

    std::shared_ptr<const vorlApp::models::profiles::IUserProfileable> _opponent;
    vorlApp::models::Map::Counts _opponentUnits;
    vorlApp::models::Map::Counts _opponentPositions;
    std::optional<vorlApp::models::types::Ware> _loot;
    std::string _skin;
    std::vector<engine::WeakRef<scene::ui::UnitImage>> _unitImages;
    vorlApp::models::ChangeSubscription _userChanged;
};

} // namespace battle
