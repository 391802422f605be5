/*
 * Runs the construction overlay: it switches tabbed pages, plays the slides and turns the overlay
 * off after the slide out. Tabs and pages are matched by object tag alone, so AddPage gives both
 * the same one and ShowPage compares it with the requested tag. SlideOut just starts an animation;
 * the event at the clip's end reaches MaybeHide, which deactivates the object.
 */
#include "ui/Build.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "ui/Translator.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Widgets.h"

namespace scene::ui {

engine::Registry<Build::PagesBuilder>& Build::PagesRegistry()
{
    // Created on the first call, so it exists whenever a caller asks, whatever the order of static
    // initialisation.
    static engine::Registry<PagesBuilder> registry{"construction pages"};
    return registry;
}

void Build::Awake()
{
    if (engine::Animator* slides = animator.Get())
        _slideEnded = slides->AddEventHandler("MaybeHide", [this](const engine::AnimationEvent& e) { MaybeHide(e); });
}

void Build::OnEnable()
{
    // The panel's animator is enabled after this component, with the rest of the overlay, and then
    // starts its default state, the slide-in: playing it from here would find it not yet enabled.
    ShowPage(DEFAULT_PAGE);
}

void Build::ShowPage(const std::string& pageTag)
{
    // If the overlay was off, this can trigger OnEnable, which itself calls ShowPage with the
    // default page. Coming first, it lets the rest of this call select the requested page over
    // that one; coming last, the default would win.
    Show();
    for (const auto& reference : buttons) {
        engine::Button* button = reference.Get();
        if (!button)
            continue;
        // A copy of the block is changed and set back, so the fields not named here keep their
        // values.
        engine::ColorBlock colors = button->Colors();
        if (button->GetGameObject().Tag() == pageTag) {
            colors.normalColor = colors.highlightedColor = colors.pressedColor = ACTIVE_BG_COLOR;
            // A tab keeps its look after the click that selected it.
            colors.selectedColor = ACTIVE_BG_COLOR;
        } else {
            colors.normalColor = colors.selectedColor = INACTIVE_BG_COLOR;
            colors.highlightedColor = HIGHLIGHT_BG_COLOR;
            colors.pressedColor = PRESSED_BG_COLOR;
        }
        button->SetColors(colors);
    }
    // A tag that no page carries hides them all and leaves every tab in the inactive colours.
    for (const auto& reference : pages)
        if (engine::GameObject* page = reference.Get())
            page->SetActive(page->Tag() == pageTag);
    engine::Log::Info("construction: shows \"" + pageTag + "\"");
}

void Build::OnBuildTabClick(const std::string& pageTag)
{
    sound::Sound::BUTTON.Play();
    ShowPage(pageTag);
}

void Build::Show()
{
    GetGameObject().SetActive(true);
}

void Build::Hide()
{
    GetGameObject().SetActive(false);
}

bool Build::IsActive() const
{
    return GetGameObject().ActiveSelf();
}

bool Build::IsSlidingOut() const
{
    const engine::Animator* slides = animator.Get();
    // The overlay stays active during its slide out, so the state name is what tells leaving from
    // being open.
    return IsActive() && slides && slides->GetCurrentStateInfo().name == "BuildFadeOut";
}

void Build::SlideIn()
{
    sound::Sound::WINDOW_OPEN.Play();
    if (engine::Animator* slides = animator.Get())
        slides->Play("BuildFadeIn");
}

void Build::SlideOut()
{
    sound::Sound::WINDOW_CLOSE.Play();
    if (engine::Animator* slides = animator.Get())
        slides->Play("BuildFadeOut");
}

void Build::OnBackgroundClick()
{
    SlideOut();
}

void Build::MaybeHide(const engine::AnimationEvent& e)
{
    // Any state other than the slide in counts as the way out and deactivates the overlay.
    const bool shown = e.animatorStateInfo.name == "BuildFadeIn";
    engine::Log::Info(shown ? "construction: in place" : "construction: gone");
    GetGameObject().SetActive(shown);
}

// Needs tabStrip and pageArea set beforehand, as both are dereferenced here.
engine::GameObject& Build::AddPage(const std::string& pageTag, const std::string& captionKey)
{
    auto& tab = widgets::TextButton("Tab_" + pageTag, *tabStrip.Get(), widgets::Place::Center({200, 52}), "", "white");
    tab.GetGameObject().SetTag(pageTag);
    tab.GetGameObject().GetChild(0).AddComponent<Translator>(captionKey);
    // The tag is captured by value because the listener outlives this call's argument.
    tab.OnClick().AddListener([this, pageTag] { OnBuildTabClick(pageTag); });
    buttons.emplace_back(&tab);

    auto& page = widgets::Rect("Page_" + pageTag, *pageArea.Get(), widgets::Place::Stretch());
    page.SetTag(pageTag);
    page.SetActive(false);
    pages.emplace_back(&page);
    return page;
}

} // namespace scene::ui
