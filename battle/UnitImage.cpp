/*
 * Builds a row of icons from the rules and shades it by an opponent's unit counts. AddDefenseUnits
 * stores a type in each icon, and SetAvailability looks that type up in the counts, so one row can
 * be shaded again for other counts.
 */
#include "battle/UnitImage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "models/Constants.h"
#include "models/Models.h"

namespace battle {

void UnitImage::Awake()
{
    _image = GetComponent<engine::Image>();
}

std::vector<UnitImage*> UnitImage::AddDefenseUnits(engine::GameObject& unitContainer, const engine::Prefab& unitTemplate)
{
    std::vector<UnitImage*> icons;
    auto con = vorlApp::models::Models::con();
    if (!con || !unitTemplate)
        return icons;
    for (const auto& unit : con->defenseUnits()) {
        engine::GameObject& object = engine::Object::Instantiate(unitTemplate, &unitContainer, false);
        object.SetName(unit.type);
        UnitImage* icon = object.GetComponent<UnitImage>();
        if (!icon)
            icon = &object.AddComponent<UnitImage>();
        icon->_type = unit.type;
        // Set here as well, so the sprite does not depend on Awake having run.
        icon->_image = object.GetComponent<engine::Image>();
        if (icon->_image)
            icon->_image->SetSprite(unit.typeIcon);
        icons.push_back(icon);
    }
    return icons;
}

int UnitImage::SetAvailability(const std::vector<UnitImage*>& unitImages, const Counts& unitNums)
{
    int total = 0;
    for (UnitImage* icon : unitImages) {
        if (!icon)
            continue;
        const std::int32_t* found = unitNums.Find(icon->_type);
        // A type missing from the counts is the same as 0. Counts of 3 and 0 give one solid icon,
        // one faint and a total of 3; counts of types without an icon are not added.
        const int n = found ? *found : 0;
        icon->SetAvailability(n > 0);
        total += n;
    }
    return total;
}

void UnitImage::SetAvailability(bool available)
{
    if (!_image)
        return;
    engine::Color color = _image->GetColor();
    color.a = available ? 1.0f : 0.2f;
    _image->SetColor(color);
}

} // namespace battle
