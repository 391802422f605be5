/*
 * Switches a tab button between its active and inactive look and passes clicks to its tab. SetData
 * comes first, since the presence of a disabled sprite decides which look SetActive uses.
 */
#include "ui/windows/TabButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/windows/PageCollection.h"

namespace scene::ui {

void TabButton::SetActive(bool active)
{
    engine::Image* image = icon.Get();
    if (_disabled) {
        if (image)
            image->SetSprite(active ? _enabled : _disabled);
        return;
    }
    if (image)
        image->SetSprite(_enabled);
    if (engine::Image* back = background.Get())
        back->SetColor(active ? activeColor : inactiveColor);
    if (engine::Text* text = caption.Get()) {
        text->SetColor(active ? activeCaptionColor : inactiveCaptionColor);
        return;
    }
    // Reached only without a disabled sprite and without a caption. The group is added on first
    // use and reused afterwards.
    auto* group = GetGameObject().GetComponent<engine::CanvasGroup>();
    if (!group)
        group = &GetGameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(active ? 1 : INACTIVE_ALPHA);
}

void TabButton::SetData(std::shared_ptr<const engine::Sprite> enabled, std::shared_ptr<const engine::Sprite> disabled)
{
    _enabled = std::move(enabled);
    _disabled = std::move(disabled);
}

void TabButton::RegisterTarget(PageCollectionTab& tab)
{
    // The listener keeps a reference to the tab, so the tab has to outlive any click on this
    // button.
    if (auto* button = GetGameObject().GetComponent<engine::Button>())
        button->OnClick().AddListener([&tab] { tab.OnTabClick(); });
}

} // namespace scene::ui
