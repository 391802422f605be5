/*
 * Turns an avatar string into numbers and draws them as eight stacked images. The caller parses
 * the string, applies a position set and then draws the images. That order matters, because the
 * place of a male shirt is worked out from the set applied last. The previous numbers and the
 * previous set are kept, and both steps use them to skip work that would change nothing.
 */
#include "ui/widgets/AbstractAvatarImage.h"

#include <stdexcept>
#include <string>

#include "base/Debug.h"
#include "base/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "ui/ResourceHolder.h"
#include "ui/widgets/DottedNumbers.h"

namespace scene::ui {
namespace {

using vorlApp::core::Debug;

engine::RectTransform* RectOf(engine::Image* image)
{
    return image ? dynamic_cast<engine::RectTransform*>(&image->GetTransform()) : nullptr;
}

void Place(engine::Image* image, engine::Vector2 position)
{
    if (engine::RectTransform* rect = RectOf(image))
        rect->SetAnchoredPosition(position);
}

void Draw(engine::Image& image, const ResourceHolder& resources, int id)
{
    image.SetSprite(resources.avatarItemsNamed.Item(id));
    image.SetNativeSize();
}

} // namespace

std::vector<int> AbstractAvatarImage::parseAvatarString(std::string_view avatarString)
{
    std::vector<int> values;
    try {
        values = DottedNumbers::Parse(avatarString);
    } catch (const std::exception& e) {
        // Rethrown as ArgumentException, so a caller meets the same type for an unreadable part
        // and for too few numbers.
        throw vorlApp::ArgumentException("avatarString = " + std::string(avatarString) + " cannot be parsed - " + e.what());
    }
    if (values.size() < VALUE_COUNT)
        throw vorlApp::ArgumentException("avatarString = " + std::string(avatarString) + " doesn't have 10 components");
    return values;
}

void AbstractAvatarImage::SetAllPositions(const AvatarItemPositions& positions)
{
    // Sets are compared by address and the address is kept, so a set must outlive this picture, as
    // the static male, female and empty ones do.
    if (&positions == _prevPositions)
        return;
    Place(avatar.Get(), positions.avatar);
    Place(eye.Get(), positions.eye);
    Place(scar.Get(), positions.scar);
    Place(lowerBody.Get(), positions.lowerBody);
    Place(upperBody.Get(), positions.upperBody);
    Place(hat.Get(), positions.hat);
    Place(gun.Get(), positions.gun);
    Place(cigar.Get(), positions.cigar);
    _prevPositions = &positions;
}

void AbstractAvatarImage::SetAllImages(const std::vector<int>& values, const ResourceHolder& resources)
{
    if (values.size() < VALUE_COUNT)
        throw vorlApp::ArgumentException("avatar values need 10 components");
    // Each required layer has its own catch, so one without an item does not stop the layers after
    // it. Other exception types pass through before the numbers are remembered, and the next call
    // compares with the old ones.
    auto required = [&](engine::Image* image, Slot slot, std::size_t at) {
        try {
            SetImage(resources, image, slot, values[at], _prevValues[at]);
        } catch (const vorlApp::ArgumentException& e) {
            Debug::LogError(e.what());
            if (image)
                image->SetEnabled(false);
        }
    };
    required(avatar.Get(), Slot::avatar, 1);
    SetImageOptional(resources, eye.Get(), Slot::eye, values[2], _prevValues[2]);
    SetImageOptional(resources, scar.Get(), Slot::scar, values[3], _prevValues[3]);
    required(lowerBody.Get(), Slot::lowerBody, 5);
    required(upperBody.Get(), Slot::upperBody, 4);
    SetImageOptional(resources, hat.Get(), Slot::hat, values[6], _prevValues[6]);
    SetImageOptional(resources, gun.Get(), Slot::gun, values[7], _prevValues[7]);
    SetImageOptional(resources, cigar.Get(), Slot::cigar, values[8], _prevValues[8]);
    // A refused id is remembered too: a second call with the same 0 returns early in SetImage and
    // is not logged again.
    for (std::size_t i = 0; i < VALUE_COUNT; ++i)
        _prevValues[i] = values[i];
}

void AbstractAvatarImage::SetImage(const ResourceHolder& resources, engine::Image* image, Slot slot, int id, int prevId)
{
    if (id == prevId)
        return;
    // Checked before the image, so a bad id is reported even where the layout has no image for the
    // layer.
    if (id <= 0)
        throw vorlApp::ArgumentException("id = " + std::to_string(id) + " must be set for image = "
                                          + (image ? image->GetGameObject().Name() : std::string("none")));
    if (!image)
        return;
    // Shown again after a string that lacked it.
    image->SetEnabled(true);
    Draw(*image, resources, id);
    AdjustForMaleShirts(slot, id);
}

void AbstractAvatarImage::SetImageOptional(const ResourceHolder& resources, engine::Image* image, Slot, int id, int prevId)
{
    if (id == prevId || !image)
        return;
    // The whole object is switched off here, while a required layer only has its image component
    // disabled.
    if (id <= 0) {
        image->GetGameObject().SetActive(false);
        return;
    }
    Draw(*image, resources, id);
    image->GetGameObject().SetActive(true);
}

void AbstractAvatarImage::AdjustForMaleShirts(Slot slot, int id)
{
    if (slot != Slot::upperBody)
        return;
    engine::Image* image = upperBody.Get();
    engine::RectTransform* rect = RectOf(image);
    if (!rect)
        return;
    int slotID = 0;
    // IsMale fills slotID before the comparison reads it. With the male set, slotID 99 puts the
    // shirt at (101, -125) + (5, -5) = (106, -130) and sibling index 4; slotID 100 leaves it at
    // (101, -125) and index 5.
    const bool shirt = IsMale(id, &slotID) && slotID < 100;
    rect->SetAnchoredPosition(shirt ? _prevPositions->upperBody + shirtOffset : _prevPositions->upperBody);
    rect->SetSiblingIndex(shirt ? SHIRT_UNDER_TROUSERS_INDEX : SHIRT_OVER_TROUSERS_INDEX);
}

bool AbstractAvatarImage::IsMale(int id, int* slotID)
{
    const auto constants = vorlApp::models::Models::con();
    const vorlApp::models::constants::AvatarItem* item = constants ? constants->avatarItems.Find(id) : nullptr;
    // A catalogue that is not there at all ends here too, and slotID keeps the caller's value.
    if (!item) {
        Debug::LogError("avatar item " + std::to_string(id) + " is not in the rules catalogue");
        return false;
    }
    if (slotID)
        *slotID = item->slotID;
    return item->sex == "male";
}

} // namespace scene::ui
