#pragma once

namespace scene {

class AView;
class IBattleController;
class IMapView;
class ITownView;

// The views of the scene root, for code anywhere in the game scene. Without a scene root each
// raises an invalid-operation error "no instance set for GameController", and for a view the root
// does not hold one that names it ("GameController has no town"). The layers above reach their
// own classes behind these with a cast.
class Controllers {
public:
    static ITownView& town();
    static IMapView& map();
    static AView& npc();
    static AView& challenge();
    static AView& groupWar();
    static AView& transport();
    static AView& outpost();
    static AView& halloween();
    static IBattleController& battle();
};

} // namespace scene
