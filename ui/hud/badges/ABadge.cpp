/*
 * Connects badges to model changes: Awake keeps the subscription a subclass makes with Refresher's
 * callback, which calls the virtual Refresh. ACountBadge implements that by reading Count once and
 * deriving both text and visibility from it.
 */
#include "ui/hud/badges/ABadge.h"

#include <exception>

#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace scene::ui {

void ABadge::Awake()
{
    _changed = Subscribe();
}

std::function<void()> ABadge::Refresher()
{
    // The callback holds a bare pointer to the badge, so it must not run after the badge is gone.
    return [this] {
        try {
            Refresh();
        } catch (const std::exception& e) {
            engine::Log::Error(Describe() + ": " + e.what());
        }
    };
}

void ABadge::SetShown(bool shown)
{
    GetGameObject().SetActive(shown);
}

void ABadge::WriteCount(engine::Text* text, int count)
{
    if (text)
        text->SetText(engine::Culture::Current().FormatNumber(count, "N0"));
}

void ACountBadge::Refresh()
{
    const int count = Count();
    if (count > 0)
        WriteCount(caption.Get(), count);
    SetShown(count > 0);
}

} // namespace scene::ui
