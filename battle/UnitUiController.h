#pragma once

#include <string>

#include "battle/BattleUnitModel.h"
#include "engine/event/Event.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Animator;
class Image;
class Slider;
class Text;
} // namespace engine

namespace battle {

class UnitUiDamage;

// The floating label of a unit actor: the type icon, a bar and the number of units left, the side's
// skin badge, and a popup per hit (the shooter's icon and the kills). Popups that arrive while
// others are on screen wait half a second more each, so that every hit can be read.
class UnitUiController final : public engine::Component {
public:
    static constexpr const char* WIGGLE_TRIGGER = "WiggleAmount";
    static constexpr int DAMAGE_STAGGER_MILLIS = 500;

    engine::Color opponentIconColor{1, 0.55f, 0.5f, 1};
    engine::Color ownIconColor{0.6f, 0.8f, 1, 1};
    engine::WeakRef<engine::GameObject> smallContainer;
    engine::WeakRef<engine::GameObject> fullContainer;
    engine::WeakRef<engine::Slider> sliderSmall;
    engine::WeakRef<engine::Slider> sliderFull;
    engine::WeakRef<engine::Image> sliderFillSmall;
    engine::WeakRef<engine::Image> sliderFillFull;
    engine::WeakRef<engine::Image> skinIconFull;
    engine::WeakRef<engine::Image> skinIconSmall;
    engine::WeakRef<engine::Image> typeIcon;
    engine::WeakRef<engine::Text> count;
    engine::WeakRef<engine::Animator> uiAnimator;
    engine::WeakRef<engine::GameObject> damageContainer;
    engine::Prefab damageTemplate;
    // Runs the popups' timing: the label itself is hidden while its point is off the screen, and a
    // hidden object runs no routines. The actor sets it to the label's holder.
    engine::WeakRef<engine::Component> routineHost;

    void ShowSmallInfo();
    void ShowFullInfo();
    void ShowAmount();
    void HideAmount();
    // The playback's label: bars out of the stack's start, popups for its hits.
    void SetData(BattleUnitModelPtr model);
    // The setups' label: bars out of maxUnits, following every change of the amount.
    void SetData(BattleUnitModelPtr model, int maxUnits);
    void UpdateAmountValue();
    void SetSkin(const std::string& skin);
    void OnDamageEvent(const vorlApp::models::constants::Unit& origin, int damage);

    const BattleUnitModelPtr& model() const { return _model; }
    // The popups shown so far, each when it came on screen (seconds of scaled game time).
    int Wiggles() const { return _wiggles; }

private:
    void Bind(BattleUnitModelPtr model);
    void ShowIcon();
    void SetBars(float max, float value, bool shown);
    engine::Routine FadeOutDamage(engine::WeakRef<UnitUiDamage> damageUi, int waitForMilli);

    BattleUnitModelPtr _model;
    engine::Subscription _modelEvent;
    engine::Subscription _skin;
    int _wiggles = 0;
};

} // namespace battle
