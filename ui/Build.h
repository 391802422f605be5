#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/registry/Registry.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Animator;
class Button;
class GameObject;
struct AnimationEvent;
} // namespace engine

namespace scene::ui {

// The construction overlay: a sliding panel of tabbed pages, each tab and page carrying its page
// tag as its object tag. It always opens on "build_strategic". Its pages belong to the town, which
// offers their builder (PagesRegistry) from its Register.
class Build final : public engine::Component {
public:
    static constexpr const char* DEFAULT_PAGE = "build_strategic";
    static constexpr engine::Color ACTIVE_BG_COLOR{40 / 255.0f, 80 / 255.0f, 100 / 255.0f, 1};
    static constexpr engine::Color INACTIVE_BG_COLOR{42 / 255.0f, 41 / 255.0f, 39 / 255.0f, 1};
    static constexpr engine::Color HIGHLIGHT_BG_COLOR{126 / 255.0f, 126 / 255.0f, 126 / 255.0f, 1};
    static constexpr engine::Color PRESSED_BG_COLOR{100 / 255.0f, 199 / 255.0f, 244 / 255.0f, 1};

    // Adds the tabs and pages to the overlay: AddPage for each.
    using PagesBuilder = std::function<void(Build& overlay)>;

    std::vector<engine::WeakRef<engine::Button>> buttons;
    std::vector<engine::WeakRef<engine::GameObject>> pages;
    engine::WeakRef<engine::Animator> animator;
    // Where AddPage puts the tabs and the pages.
    engine::WeakRef<engine::GameObject> tabStrip;
    engine::WeakRef<engine::GameObject> pageArea;

    void ShowPage(const std::string& pageTag);
    void OnBuildTabClick(const std::string& pageTag);
    void Show();
    void Hide();
    bool IsActive() const;
    // Active and on its way out.
    bool IsSlidingOut() const;
    void SlideIn();
    void SlideOut();
    void OnBackgroundClick();
    // The end of a slide: the overlay stays only after the slide in.
    void MaybeHide(const engine::AnimationEvent& e);

    // A tab with the caption of the text key and its page, an empty object that fills the page
    // area, tagged with the page tag and hidden.
    engine::GameObject& AddPage(const std::string& pageTag, const std::string& captionKey);

    // Where the town offers the builder of the tabs and pages.
    static engine::Registry<PagesBuilder>& PagesRegistry();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Subscription _slideEnded;
};

} // namespace scene::ui
