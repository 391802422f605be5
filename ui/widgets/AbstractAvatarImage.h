#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/WeakRef.h"
#include "ui/widgets/AvatarItemPositions.h"

namespace engine {
class Image;
}

namespace scene::ui {

class ResourceHolder;

// A player's picture as a stack of layers (body, eye, scar, lower and upper body, hat, gun,
// cigar), each an avatar item drawn from the registry's avatar items by its id. The body decides
// whether the male or the female positions apply. A layer is drawn again only when its id
// changed, the positions only when the set changed: lists and the editor's preview redraw often.
//
// The picture's layers are its children in drawing order; the upper body moves between sibling
// places 4 and 5 (male shirts go under the lower body), so the layout keeps the others around it.
class AbstractAvatarImage : public engine::Component {
public:
    enum class Slot { avatar = 1, eye = 2, scar = 3, upperBody = 4, lowerBody = 5, hat = 6, gun = 7, cigar = 8 };

    // The avatar string's numbers: background, body, eye, scar, upper body, lower body, hat, gun,
    // cigar, frame, then anything further (ignored).
    static constexpr std::size_t VALUE_COUNT = 10;
    static constexpr engine::Vector2 shirtOffset{5, -5};
    static constexpr std::size_t SHIRT_UNDER_TROUSERS_INDEX = 4;
    static constexpr std::size_t SHIRT_OVER_TROUSERS_INDEX = 5;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> avatar;
    engine::WeakRef<engine::Image> eye;
    engine::WeakRef<engine::Image> scar;
    engine::WeakRef<engine::Image> lowerBody;
    engine::WeakRef<engine::Image> upperBody;
    engine::WeakRef<engine::Image> hat;
    engine::WeakRef<engine::Image> gun;
    engine::WeakRef<engine::Image> cigar;

    // Throws ArgumentException "avatarString = S doesn't have 10 components" for fewer than ten
    // numbers, "avatarString = S cannot be parsed - why" for a part that is no integer.
    static std::vector<int> parseAvatarString(std::string_view avatarString);

    // Places the eight layers; nothing when the set is the one applied last.
    void SetAllPositions(const AvatarItemPositions& positions);
    // Draws the eight layers from values (the avatar string's numbers) and remembers them. A
    // required layer without an item (0 or less) is logged and left off; the others are drawn.
    void SetAllImages(const std::vector<int>& values, const ResourceHolder& resources);
    // A required layer: ArgumentException "id = N must be set for image = NAME" for an id of 0 or
    // less. Nothing when the id is the previous one.
    void SetImage(const ResourceHolder& resources, engine::Image* image, Slot slot, int id, int prevId);
    // An optional layer: hidden for an id of 0 or less.
    void SetImageOptional(const ResourceHolder& resources, engine::Image* image, Slot slot, int id, int prevId);
    // A male shirt (slotID below 100) sits lower right by shirtOffset and under the lower body;
    // every other upper body stands at its set's place, over the lower body. Only for the upper
    // body.
    void AdjustForMaleShirts(Slot slot, int id);

protected:
    // The item's sex is "male"; an item the rules catalogue lacks is logged and taken as not male.
    static bool IsMale(int id, int* slotID = nullptr);

    const AvatarItemPositions* _prevPositions = &AvatarItemPositions::empty;
    std::array<int, VALUE_COUNT> _prevValues{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

} // namespace scene::ui
