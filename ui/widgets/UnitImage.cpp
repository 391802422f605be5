/*
 * Fills a container with one icon per defense unit and later fades the icons by an opponent's
 * counts. AddDefenseUnits stores the unit type in each icon and returns weak references, which the
 * page passes back to the static SetAvailability. That type is the key into the counts, so the two
 * calls share no other state.
 */
#include "ui/widgets/UnitImage.h"

#include "core/Extensions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "models/Constants.h"
#include "models/Models.h"

namespace scene::ui {

void UnitImage::Awake()
{
    _image = GetComponent<engine::Image>();
}

std::vector<engine::WeakRef<UnitImage>> UnitImage::AddDefenseUnits(engine::GameObject& unitContainer, const engine::Prefab& unitTemplate)
{
    std::vector<engine::WeakRef<UnitImage>> images;
    auto con = vorlApp::models::Models::con();
    // Without the catalogue the list is empty, and the static SetAvailability then returns 0
    // whatever the counts are.
    if (!con)
        return images;
    for (const vorlApp::models::Constants::Unit& unit : con->defenseUnits()) {
        auto& object = vorlApp::core::Extensions::AddInstance(unitContainer, unitTemplate);
        object.SetName(unit.type);
        auto* image = object.GetComponent<UnitImage>();
        // The template need not carry a UnitImage; one is added to the instance when it is absent.
        if (!image)
            image = &object.AddComponent<UnitImage>();
        image->_type = unit.type;
        // The sprite is set right below, so the reference is filled here if Awake has not done it
        // yet.
        if (!image->_image)
            image->_image = object.GetComponent<engine::Image>();
        // A unit without an icon keeps the template's sprite.
        if (engine::Image* picture = image->_image.Get(); picture && unit.typeIcon)
            picture->SetSprite(unit.typeIcon);
        images.emplace_back(image);
    }
    return images;
}

int UnitImage::SetAvailability(const std::vector<engine::WeakRef<UnitImage>>& unitImages, const Counts& unitNums)
{
    int total = 0;
    for (const auto& weak : unitImages) {
        UnitImage* image = weak.Get();
        // An icon destroyed since is skipped together with its count, so the total covers only the
        // icons still there.
        if (!image)
            continue;
        const std::int32_t* found = unitNums.Find(image->_type);
        const int n = found ? *found : 0;
        image->SetAvailability(n > 0);
        total += n;
    }
    return total;
}

void UnitImage::SetAvailability(bool available)
{
    if (engine::Image* picture = _image.Get()) {
        engine::Color color = picture->GetColor();
        // Only the alpha changes; the picture keeps its tint.
        color.a = available ? 1.0f : ABSENT_ALPHA;
        picture->SetColor(color);
    }
}

} // namespace scene::ui
