#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class GroupWarCountdown;
class GroupWarStandings;

// The HUD's group-war items, each on the place the HUD keeps for it (the component goes on the
// place itself, which the scene root and the item switch on and off).
class GroupWarHudBuilder {
public:
    static GroupWarCountdown& BuildCountdown(engine::GameObject& place);
    static GroupWarStandings& BuildStandings(engine::GameObject& place);
};

} // namespace vorlApp::social
