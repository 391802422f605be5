/*
 * Shows, moves and hides a text bubble and passes clicks on its button to one stored callback.
 * Init comes first: it resets the look, wires the button and ends hidden. Show and Hide then
 * switch the component's own object on and off, and that active flag is the only record of whether
 * the bubble is up. Parts are reached through weak references and skipped when absent.
 */
#include "progression/intro/IntroGuide.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/sound/Sound.h"

namespace vorlApp::progression::intro {

void IntroGuide::Init(std::function<void()> buttonCallback)
{
    if (auto* group = display.Get())
        group->SetAlpha(1);
    if (auto* text = msg.Get())
        text->SetText("");
    _callback = std::move(buttonCallback);
    if (auto* button = btn.Get()) {
        button->GetGameObject().SetActive(static_cast<bool>(_callback));
        // Cleared with or without a callback, so a second Init cannot leave two handlers on the
        // button and play the sound twice.
        button->OnClick().RemoveAllListeners();
        if (_callback)
            button->OnClick().AddListener([this] {
                scene::sound::Sound::BUTTON.Play();
                if (_callback)
                    _callback();
            });
    }
    if (auto* speaker = guide.Get()) {
        speaker->SetColor(engine::Color::WHITE);
        if (auto* rect = speaker->GetGameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(SPEAKER_POSITION);
    }
    Hide();
}

void IntroGuide::Show(const std::string& text, engine::Vector2 position)
{
    if (auto* label = msg.Get())
        label->SetText(text);
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(position);
    GetGameObject().SetActive(true);
}

void IntroGuide::Hide()
{
    GetGameObject().SetActive(false);
}

bool IntroGuide::IsShown() const
{
    return GetGameObject().ActiveSelf();
}

engine::Vector2 IntroGuide::Position() const
{
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    // Without a rect this gives the zero vector, which a caller cannot tell from a bubble placed
    // at the origin.
    return rect ? rect->AnchoredPosition() : engine::Vector2{};
}

const std::string& IntroGuide::Text() const
{
    // Static because the method returns a reference, which must stay valid after the call when
    // there is no label.
    static const std::string NONE;
    const auto* label = msg.Get();
    return label ? label->GetText() : NONE;
}

} // namespace vorlApp::progression::intro
