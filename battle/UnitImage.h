#pragma once

#include <string>
#include <vector>

#include "engine/codec/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
}

namespace battle {

// One icon of a row of the defence unit types on the pages that describe an opponent: solid for a
// type the opponent has, faint otherwise.
class UnitImage final : public engine::Component {
public:
    using Counts = engine::OrderedMap<std::string, std::int32_t>;

    // One icon per defence unit type of the rules, in their order, made from the template (an
    // object with an Image) under the container.
    static std::vector<UnitImage*> AddDefenseUnits(engine::GameObject& unitContainer, const engine::Prefab& unitTemplate);
    // Each icon solid when the opponent has units of its type; returns the opponent's units in all.
    static int SetAvailability(const std::vector<UnitImage*>& unitImages, const Counts& unitNums);

    void SetAvailability(bool available);
    const std::string& type() const { return _type; }

protected:
    void Awake() override;

private:
    std::string _type;
    engine::WeakRef<engine::Image> _image;
};

} // namespace battle
