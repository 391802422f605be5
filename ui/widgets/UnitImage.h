#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "engine/codec/OrderedMap.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace scene::ui {

// One defense unit type's icon on the pages that show an opponent before an attack (a sector, a
// duel, a revenge, a group war's sector): solid when the opponent has units of the type, faint
// otherwise.
class UnitImage : public engine::Component {
public:
    using Counts = engine::OrderedMap<std::string, std::int32_t>;
    static constexpr float ABSENT_ALPHA = 0.2f;

    // One icon per defense unit of the rules catalogue, in its order, made from the template (whose
    // root carries an Image) under the container.
    static std::vector<engine::WeakRef<UnitImage>> AddDefenseUnits(engine::GameObject& unitContainer, const engine::Prefab& unitTemplate);
    // Marks each icon by the opponent's count of its type (none: 0); the total of the counts.
    static int SetAvailability(const std::vector<engine::WeakRef<UnitImage>>& unitImages, const Counts& unitNums);

    void SetAvailability(bool available);
    const std::string& Type() const { return _type; }

protected:
    void Awake() override;

private:
    std::string _type;
    engine::WeakRef<engine::Image> _image;
};

} // namespace scene::ui
