#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::progression::intro {

class IntroHud;

// The bubble and the skip button in the HUD's place "IntroHUD".
IntroHud& BuildIntroHud(engine::GameObject& place);

} // namespace vorlApp::progression::intro
