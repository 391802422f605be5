#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/PictureRegistry.h"
#include "models/constants/BoosterItem.h"
#include "models/profiles/IProfileView.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::models::profiles {
class IProfile;
}

namespace battle {

class UnitController;

// A side panel of a battle: the side's player or computer opponent, its role, the units it started
// with, its losses and the units left (following its stacks), and the side's boosters.
class BattlePartyOverlayController final : public engine::Component, public vorlApp::models::profiles::IProfileView {
public:
    static constexpr engine::Color activeColor{1, 1, 1, 1};
    static constexpr engine::Color inactiveColor{1, 1, 1, 96 / 255.0f};
    static const std::vector<std::string>& attackBoosterTypes();
    static const std::vector<std::string>& defenseBoosterTypes();

    vorlApp::models::Picture attackerIcon;
    vorlApp::models::Picture defenderIcon;
    engine::WeakRef<engine::Image> roleIcon;
    engine::WeakRef<engine::GameObject> userContainer;
    // One image per booster slot, at least four.
    engine::WeakRef<engine::GameObject> boosterContainer;
    engine::WeakRef<scene::ui::Logo> logo;
    engine::WeakRef<engine::Text> username;
    engine::WeakRef<engine::Image> rankIcon;
    engine::WeakRef<engine::Text> rankName;
    engine::WeakRef<engine::Text> start;
    engine::WeakRef<engine::Text> losses;
    engine::WeakRef<engine::Text> current;

    // The setup's panel: the side and its count; no boosters.
    void SetData(std::shared_ptr<const vorlApp::models::profiles::IProfile> profile, int start);
    // The playback's panel: the side's actors, followed as their stacks lose units.
    void SetData(std::shared_ptr<const vorlApp::models::profiles::IProfile> profile, const std::vector<UnitController*>& units,
                 bool isAttacker, const std::vector<std::string>& boosters);
    // The three counters as the setup shows them.
    void SetCounters(int startValue, int lossesValue, int currentValue);
    void UpdateView();

    int startCount() const { return _start; }
    int lossesCount() const { return _losses; }
    int currentCount() const { return _current; }

    void Visit(const vorlApp::models::profiles::IUserProfile& profile) override;
    void Visit(const vorlApp::models::profiles::INpcProfile& profile) override;
    void Visit(const vorlApp::models::profiles::IGroupProfile& profile) override;
    void Visit(const vorlApp::models::profiles::IAdminProfile& profile) override;

private:
    void WriteCounters();
    void ShowBoosters(bool isAttacker, const std::vector<std::string>& boosters);
    void ShowBoosterRow(bool shown);
    void ShowNameAndPicture();
    void ShowWithoutRank();

    std::shared_ptr<const vorlApp::models::profiles::IProfile> _profile;
    int _start = 0;
    int _losses = 0;
    int _current = 0;
    bool _boostersShown = false;
    std::vector<engine::Subscription> _units;
};

} // namespace battle
