/*
 * Steps one logo layer through the numbers 1 to _limit and draws the matching picture. Setting a
 * number redraws only this layer; a click also has the parent page redraw its preview, so a caller
 * that sets several layers can redraw the preview once itself.
 */
#include "social/group/LogoLayerSelector.h"

#include "engine/ui/Image.h"
#include "social/group/LogoBuilderPage.h"
#include "ui/sound/Sound.h"

namespace vorlApp::social {

void LogoLayerSelector::Init(LogoBuilderPage& parent, scene::ui::ResourceHolder& resources, Bundle bundle)
{
    _parent = &parent;
    _resources = &resources;
    _bundle = bundle;
    // An empty set gives 0, which leaves the selector unbound and its buttons idle.
    _limit = (resources.*bundle).Count();
    Refresh();
}

void LogoLayerSelector::SetActive(int active)
{
    _active = active;
    Refresh();
}

void LogoLayerSelector::Refresh()
{
    scene::ui::ResourceHolder* resources = _resources.Get();
    engine::Image* image = imgLogo.Get();
    if (resources && image && _bundle)
        image->SetSprite((resources->*_bundle).Item(_active));
}

void LogoLayerSelector::OnNextClick()
{
    if (!bound())
        return;
    scene::sound::Sound::BUTTON.Play();
    // With a limit of 12, 3 goes to 4, while 12 and 15 both go to 1.
    Stepped(_active < 1 || _active >= _limit ? 1 : _active + 1);
}

void LogoLayerSelector::OnPreviousClick()
{
    if (!bound())
        return;
    scene::sound::Sound::BUTTON.Play();
    // With a limit of 12, 12 goes to 11, while 1 and 15 both go to 12.
    Stepped(_active <= 1 || _active > _limit ? _limit : _active - 1);
}

void LogoLayerSelector::Stepped(int active)
{
    SetActive(active);
    if (_parent)
        _parent->RefreshPreview();
}

} // namespace vorlApp::social
