/*
 * Keeps the running-jobs button in step with the town: a change of the town leads to Refresh,
 * which reads the job count anew and shows or hides the button by it. The component sits on a
 * holder around the button, not on the button itself, since hiding its own object would disable it
 * and drop the subscription that has to bring the button back.
 */
#include "ui/hud/NextlistToggler.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Models.h"
#include "models/Town.h"
#include "ui/hud/HudActions.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Widgets.h"

namespace scene::ui {

void NextlistToggler::OnEnable()
{
    _townChanged = vorlApp::models::Town::Changed.Add([this] { Refresh(); });
    // Changes made while the component was disabled were not heard, so the count is read once
    // here.
    Refresh();
}

void NextlistToggler::OnDisable()
{
    _townChanged.Reset();
}

void NextlistToggler::Refresh()
{
    auto town = vorlApp::models::Models::town();
    // No town counts as no jobs: the button hides and the text becomes "0".
    const std::size_t count = town ? town->next.size() : 0;
    if (engine::GameObject* button = buttonNextlist.Get())
        button->SetActive(count > 0);
    if (engine::Text* text = nextItemCount.Get())
        text->SetText(std::to_string(count));
}

void NextlistToggler::OnClick()
{
    sound::Sound::BUTTON.Play();
    HudActions::ShowWindow(WINDOW_TAG);
}

NextlistToggler& NextlistToggler::Build(engine::GameObject& parent, engine::Vector2 position)
{
    auto& holder = widgets::Rect("Nextlist", parent, widgets::Place::Stretch());
    auto& toggler = holder.AddComponent<NextlistToggler>();
    auto& button = widgets::Rect("NextlistButton", holder, {{0, 0}, {0, 0}, {80, 80}, position});
    widgets::AddImage(button, "icon_time").SetType(engine::Image::Type::Simple);
    button.AddComponent<engine::Button>().OnClick().AddListener([&toggler] { toggler.OnClick(); });
    auto& badge = widgets::Rect("Count", button, {{1, 1}, {1, 1}, {32, 32}, {-6, -6}});
    widgets::AddImage(badge, "badge").SetType(engine::Image::Type::Simple);
    toggler.buttonNextlist = &button;
    toggler.nextItemCount = &widgets::Label(badge, "0", 18);
    button.SetActive(false);
    return toggler;
}

} // namespace scene::ui
