#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "progression/profile/AvatarOutfits.h"

namespace vorlApp::progression {

class AvatarPageController;

// The body chooser of the avatar editor: it browses every body of the catalogue, each shown with
// the selection's items or, for the other sex, their counterparts that can be bought.
class AvatarChangeController final : public engine::Component {
public:
    using Item = AvatarOutfits::Item;
    using Selection = AvatarOutfits::Selection;

    AvatarPageController* controller = nullptr;

    void SetData(const Selection& actives);
    void OnPreviousClick();
    void OnNextClick();
    void OnChangeClick();

    // The browsed body with the outfit of its sex.
    Selection Browsed() const;
    int CurrentIndex() const { return _currentIndex; }
    const std::vector<Item>& AllAvatars();

private:
    void Step(int by);

    std::vector<Item> _allAvatars;
    bool _built = false;
    int _currentIndex = 0;
    Selection _maleItems;
    Selection _femaleItems;
};

} // namespace vorlApp::progression
