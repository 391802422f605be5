/*
 * Assembles the construction overlay: the backdrop, the sliding panel with its two clips, the tab
 * strip, the page area and the close button, then the Build component that ties them together.
 * Build gets its references before the installed pages builder runs, since AddPage places tabs and
 * pages through them. Both clips raise "MaybeHide" as they end, the event by which Build decides
 * whether the overlay stays.
 */
#include "ui/BuildBuilder.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "ui/Build.h"
#include "ui/widgets/ShrinkToFit.h"
#include "ui/widgets/Widgets.h"

namespace scene::ui {
namespace {

using widgets::Place;

constexpr float SLIDE_SECONDS = 0.25f;
constexpr float PANEL_Y = -40;
// The panel is 620 high, so its top edge then lies at -720 + 310 = -410 from the centre, out of
// sight in an overlay up to 820 high.
constexpr float HIDDEN_Y = -720;

std::shared_ptr<engine::AnimationClip> Slide(const char* name, float fromY, float toY, float fromAlpha, float toAlpha)
{
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->AddPosition("", {{0, {0, fromY, 0}}, {SLIDE_SECONDS, {0, toY, 0}}});
    clip->AddTrack("", &engine::CanvasGroup::SetAlpha, {{0, fromAlpha}, {SLIDE_SECONDS, toAlpha}});
    // Placed at the time of the last keys, so that the overlay is not switched off before the
    // panel has finished moving.
    clip->AddEvent(SLIDE_SECONDS, "MaybeHide");
    return clip;
}

} // namespace

Build& BuildConstructionOverlay(engine::GameObject& overlay)
{
    auto& root = widgets::Rect("Build", overlay, Place::Stretch());
    root.SetActive(false);

    auto& background = widgets::Rect("Background", root, Place::Stretch());
    widgets::AddImage(background, "white", {0, 0, 0, 0.45f});
    auto& backgroundButton = background.AddComponent<engine::Button>();

    auto& panel = widgets::Rect("Panel", root, Place::Center({1240, 620}, {0, PANEL_Y}));
    widgets::AddImage(panel, "window_frame");
    // Its cards are laid out for the reference size; a smaller window shows them all, smaller. The
    // margin leaves room for the close button, which stands out over the corner.
    panel.AddComponent<ShrinkToFit>(24.0f);
    // The clips animate the alpha of a CanvasGroup, which fades the panel together with its
    // children.
    panel.AddComponent<engine::CanvasGroup>();
    auto& slides = panel.AddComponent<engine::Animator>();
    // The default state: the panel slides in whenever the overlay is shown.
    slides.SetDefaultState(slides.AddState("BuildFadeIn", Slide("BuildFadeIn", HIDDEN_Y, PANEL_Y, 0, 1)));
    slides.AddState("BuildFadeOut", Slide("BuildFadeOut", PANEL_Y, HIDDEN_Y, 1, 0));

    // The strip begins 30 from the panel's left edge and ends 90 before the right one (60 from the
    // size, 30 from the offset), clear of the close button.
    auto& tabs = widgets::Rect("Tabs", panel, {{0, 1}, {1, 1}, {-120, 56}, {-30, -14}, {0.5f, 1}});
    auto& layout = tabs.AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // The group only positions the tabs; with expansion and size control off, they keep the 200 by
    // 52 that AddPage gives them.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    auto& area = widgets::Rect("Pages", panel, {{0, 0}, {1, 1}, {-32, -100}, {0, -34}});

    // With a centred pivot it stands out 28 - 10 = 18 to the right and 28 - 4 = 24 above the
    // corner, hence the margin of 24.
    auto& close = widgets::Rect("Close", panel, {{1, 1}, {1, 1}, {56, 56}, {-10, -4}});
    widgets::AddImage(close, "close").SetType(engine::Image::Type::Simple);
    auto& closeButton = close.AddComponent<engine::Button>();

    auto& build = root.AddComponent<Build>();
    // Build::Awake subscribes to the slide events through this reference, so it has to be set
    // before Awake runs.
    build.animator = &slides;
    build.tabStrip = &tabs;
    build.pageArea = &area;
    backgroundButton.OnClick().AddListener([&build] { build.OnBackgroundClick(); });
    closeButton.OnClick().AddListener([&build] { build.SlideOut(); });
    // Nothing may be installed, or an empty function, which would throw when called; the overlay
    // then has no tabs.
    if (const Build::PagesBuilder* pages = Build::PagesRegistry().Installed(); pages && *pages)
        (*pages)(build);
    return build;
}

} // namespace scene::ui
