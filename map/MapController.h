#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Time.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/Map.h"
#include "ui/views/AView.h"
#include "ui/views/AViewState.h"
#include "ui/views/IMapView.h"

namespace engine {
class GameObject;
}

namespace vorlApp::core {
class vTween;
}

namespace vorlApp::map {

class ChallengeRegionController;
class GroupWarRegionController;
class HappeningRegionController;
class MapCameraController;
class OutpostIcon;
class RegionController;
class RegionDetails;
class SectorDetails;
class TransportIcon;
class UserRegionController;

// The world map, the view below the town on the scene root's stack: the row of numbered regions
// the player liberates one after the other (the current one is User.iteration; 32 and more: all
// liberated), the group-war, happening, challenge and own-town regions, the outposts with their
// robbery countdowns, and the transports on their paths. It routes every tap on the map by the
// tapped object's tag, recolours the regions when the iteration changes, and places the transports
// once a second. The first eleven fields are set by the builder.
class MapController final : public scene::AView, public scene::IMapView {
public:
    class BaseState : public scene::AViewState {
    public:
        BaseState(MapController& map, scene::CameraStatePtr cameraState);

        MapController& map;
    };

    // The whole map; the region marker follows the current region.
    class DefaultState final : public BaseState {
    public:
        explicit DefaultState(MapController& map);

    protected:
        void DoEnter(scene::IViewState& origin) override;
        void DoLeave(scene::IViewState& target) override;
    };

    // The group-war region zoomed, with the war's sectors.
    class GroupWarState final : public BaseState {
    public:
        explicit GroupWarState(MapController& map);

    protected:
        void DoEnter(scene::IViewState& origin) override;
        void DoLeave(scene::IViewState& target) override;
    };

    // A region zoomed; the current region also shows its sectors and its loot.
    class IterationState final : public BaseState {
    public:
        // ArgumentNullException "region" without one.
        IterationState(MapController& map, RegionController* region);

        RegionController* Region() const { return _region.Get(); }

    protected:
        void DoEnter(scene::IViewState& origin) override;
        void DoLeave(scene::IViewState& target) override;

    private:
        // Weakly: the state may outlive the scene.
        engine::WeakRef<RegionController> _region;
    };

    // The intro's two poses; the intro pans to them itself.
    class IntroDetailsState final : public BaseState {
    public:
        explicit IntroDetailsState(MapController& map);

    protected:
        void DoEnter(scene::IViewState&) override {}
        void DoLeave(scene::IViewState&) override {}
    };

    class IntroOverviewState final : public BaseState {
    public:
        explicit IntroOverviewState(MapController& map);

    protected:
        void DoEnter(scene::IViewState&) override {}
        void DoLeave(scene::IViewState&) override {}
    };

    // Where a transport's icon is: shown or not, and its position on the path (none: it stays
    // where it is).
    struct TransportPlacement {
        bool visible = false;
        std::optional<float> at;
    };

    // Set up by the builder.
    engine::WeakRef<HappeningRegionController> happeningRegion;
    engine::WeakRef<GroupWarRegionController> groupWarRegion;
    engine::WeakRef<ChallengeRegionController> challengeRegion;
    engine::WeakRef<UserRegionController> userRegion;
    engine::WeakRef<MapCameraController> camera;
    engine::WeakRef<RegionDetails> regionMarker;
    engine::WeakRef<SectorDetails> sectorDetails;
    // By region number from 1.
    std::vector<engine::WeakRef<RegionController>> regions;
    // Each named after its ware.
    std::vector<engine::WeakRef<TransportIcon>> transportIcons;
    // Each named after its outpost id.
    std::vector<engine::WeakRef<core::vTween>> transportPaths;
    std::vector<engine::WeakRef<engine::GameObject>> transportPathDisplay;

    scene::ACameraController& GetCamera() override;
    scene::ViewStatePtr CreateDefaultState() override;

    // Hands the tap on an object (none: the empty map) to what its tag opens.
    void ProcessTouch(engine::GameObject* hit);
    // The outpost tab of the ware on its transport section.
    void OpenOutpost(const std::string& wareType);

    void ShowIterationRegionDetails();
    void HideIterationRegionDetails();
    void ShowGroupWarDetails();
    void HideGroupWarDetails();

    // Colours the regions for the player's iteration, when it is not the one applied last.
    void UpdateRegions();
    // Every transport of the map to its place on its path.
    void PlaceTransports();
    static TransportPlacement PlaceOf(const models::Map::Transport& transport, engine::DateTime now);

    RegionController* IterationRegion() const { return _iterationRegion.Get(); }
    bool IterationRegionShown() const { return _iterationRegionShown; }
    bool GroupWarRegionShown() const { return _groupWarRegionShown; }

protected:
    // Builds the lookups of icons, paths, roads and outposts; the camera takes its default pose.
    void DoInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using TapHandler = void (MapController::*)(engine::GameObject& hit);
    static const std::map<std::string, TapHandler, std::less<>>& TapTable();

    void OnTransportIconTap(engine::GameObject& hit);
    void OnHappeningRegionTap(engine::GameObject& hit);
    void OnChallengeRegionTap(engine::GameObject& hit);
    void OnGroupWarRegionTap(engine::GameObject& hit);
    void OnUserRegionTap(engine::GameObject& hit);
    void OnGroupWarSectorTap(engine::GameObject& hit);
    void OnRegionTap(engine::GameObject& hit);
    void OnSectorTap(engine::GameObject& hit);
    void PanToDefault();

    void HideRegionDetails(RegionController& region);
    void ShowRegionMarker(bool shown);
    void OnMapChanged();
    void OnGroupChanged();
    void PlaceRegionMarker();

    std::map<std::string, engine::WeakRef<TransportIcon>, std::less<>> _transportIcons;
    std::map<int, engine::WeakRef<core::vTween>> _transportPaths;
    std::map<int, engine::WeakRef<engine::GameObject>> _transportPathDisplays;
    std::map<int, engine::WeakRef<OutpostIcon>> _outpostIcons;
    engine::WeakRef<RegionController> _iterationRegion;
    bool _iterationRegionShown = false;
    bool _groupWarRegionShown = false;
    double _lastTransportUpdate = 0;
    // The iteration the regions were last coloured for.
    std::optional<int> _appliedIteration;
    models::ChangeSubscription _group;
    models::ChangeSubscription _map;
    models::ChangeSubscription _user;
};

} // namespace vorlApp::map
