/*
 * Paints a section button and passes its tap on. OnClick does not repaint anything itself: it asks
 * the page for the target section, and the page calls SetActive on its buttons when the section
 * changes.
 */
#include "map/OutpostNavigation.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "map/AOutpostSection.h"
#include "map/OutpostPage.h"
#include "ui/sound/Sound.h"

namespace vorlApp::map {

void OutpostNavigation::SetActive(bool active, const std::shared_ptr<const engine::UiMaterial>& greyscaler)
{
    _active = active;
    if (engine::Image* picture = image.Get())
        picture->SetMaterial(active ? nullptr : greyscaler);
    if (engine::CanvasGroup* group = canvasGroup.Get())
        group->SetAlpha(active ? 1.0f : 0.5f);
}

void OutpostNavigation::OnClick()
{
    scene::sound::Sound::BUTTON.Play();
    OutpostPage* page = parent.Get();
    AOutpostSection* section = target.Get();
    if (page && section)
        page->ActivateSection(*section);
}

} // namespace vorlApp::map
