/*
 * Assembles the profile window: a stretched root, the window component, a titled frame with its
 * close action, and then the four pages, which need both root and window.
 */
#include "progression/profile/ProfileWindowBuilder.h"

#include "engine/scene/GameObject.h"
#include "progression/ProgressionParts.h"
#include "progression/profile/ProfilePagesController.h"

namespace vorlApp::progression {

ProfilePagesController& BuildProfileWindow(engine::GameObject& layer)
{
    namespace widgets = scene::ui::widgets;
    auto& root = widgets::Rect("Profile", layer, widgets::Place::Stretch());
    root.SetTag(ProfilePagesController::TAG);
    // Hidden before the component and pages are added, so they are built under an inactive root.
    root.SetActive(false);
    auto& window = root.AddComponent<ProfilePagesController>();
    ProgressionParts::Frame(root, "profile.title", [&window] { window.OnCloseClick(); });
    BuildProfilePage(root, window);
    BuildAchievementsPage(root, window);
    BuildMedalsPage(root, window);
    BuildAvatarPage(root, window);
    return window;
}

} // namespace vorlApp::progression
