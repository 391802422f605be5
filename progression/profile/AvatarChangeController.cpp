/*
 * Lets the player step through a catalogue-wide list of bodies and pairs the browsed one with an
 * outfit for its sex. SetData has to come first: it builds the list, finds the starting index and
 * fills the two outfits that Browsed reads. The arrow clicks move the index and send the result to
 * the editor's preview, and the confirm click hands the same result to the editor.
 */
#include "progression/profile/AvatarChangeController.h"

#include <algorithm>

#include "models/Constants.h"
#include "models/Models.h"
#include "progression/profile/AvatarPageController.h"
#include "progression/profile/PreviewImageController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::progression {

const std::vector<AvatarChangeController::Item>& AvatarChangeController::AllAvatars()
{
    // The flag is set once the constants are there, so a call made before that returns an empty
    // list and a later one tries again.
    if (!_built) {
        if (auto con = models::Models::con()) {
            _built = true;
            for (const auto& [id, item] : con->avatarItems)
                if (item.slot == "avatar")
                    _allAvatars.push_back(item);
            std::stable_sort(_allAvatars.begin(), _allAvatars.end(), [](const Item& a, const Item& b) {
                if (a.sex != b.sex)
                    return a.sex < b.sex;
                return a.slotID < b.slotID;
            });
        }
    }
    return _allAvatars;
}

void AvatarChangeController::SetData(const Selection& actives)
{
    const auto& bodies = AllAvatars();
    auto body = actives.find("avatar");
    _currentIndex = 0;
    // A body that is absent or not in the list leaves the index at 0.
    for (std::size_t i = 0; body != actives.end() && i < bodies.size(); ++i)
        if (bodies[i].id == body->second.id)
            _currentIndex = static_cast<int>(i);
    // The body is taken out before the counterparts are looked up, because Browsed puts in the
    // browsed one itself.
    Selection own = actives;
    own.erase("avatar");
    Selection other = AvatarOutfits::CatalogueCounterparts(own);
    const bool male = body == actives.end() || body->second.sex == "male";
    _maleItems = male ? own : other;
    _femaleItems = male ? other : own;
}

AvatarChangeController::Selection AvatarChangeController::Browsed() const
{
    if (_allAvatars.empty())
        return {};
    const Item& body = _allAvatars[static_cast<std::size_t>(_currentIndex)];
    Selection outfit = body.sex == "male" ? _maleItems : _femaleItems;
    outfit.insert_or_assign("avatar", body);
    return outfit;
}

void AvatarChangeController::Step(int by)
{
    const int count = static_cast<int>(AllAvatars().size());
    if (count == 0)
        return;
    // The second remainder keeps backward steps in range: with 5 bodies, -1 from index 0 gives (-1
    // + 5) % 5 = 4.
    _currentIndex = ((_currentIndex + by) % count + count) % count;
    if (controller)
        if (PreviewImageController* preview = controller->previewImage.Get())
            preview->SetData(Browsed());
}

void AvatarChangeController::OnPreviousClick()
{
    scene::sound::Sound::BUTTON.Play();
    Step(-1);
}

void AvatarChangeController::OnNextClick()
{
    scene::sound::Sound::BUTTON.Play();
    Step(1);
}

void AvatarChangeController::OnChangeClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (controller && !_allAvatars.empty())
        controller->ChangeAvatar(Browsed());
}

} // namespace vorlApp::progression
