#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::progression {

class ProfilePagesController;

// The fullscreen window "profile", hidden, under the fullscreen layer, with its four pages.
ProfilePagesController& BuildProfileWindow(engine::GameObject& layer);

// The pages, each hidden under the window's root and wired to the window.
void BuildProfilePage(engine::GameObject& root, ProfilePagesController& window);
void BuildAchievementsPage(engine::GameObject& root, ProfilePagesController& window);
void BuildMedalsPage(engine::GameObject& root, ProfilePagesController& window);
void BuildAvatarPage(engine::GameObject& root, ProfilePagesController& window);

} // namespace vorlApp::progression
