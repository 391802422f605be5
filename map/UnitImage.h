#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/Map.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace vorlApp::map {

// One defense unit type's icon on the pages that show an opponent before an attack: solid when the
// opponent has units of the type, faint otherwise. The pages above the map (battles, group wars)
// may use it too.
class UnitImage : public engine::Component {
public:
    static constexpr float ABSENT_ALPHA = 0.2f;

    // One icon per defense unit of the rules catalogue, in its order, made from the template (whose
    // root carries an Image) under the container.
    static std::vector<engine::WeakRef<UnitImage>> AddDefenseUnits(engine::GameObject& unitContainer, const engine::Prefab& unitTemplate);
    // Marks each icon by the opponent's count of its type (none: 0); the total of the counts.
    static int SetAvailability(const std::vector<engine::WeakRef<UnitImage>>& unitImages, const models::Map::Counts& unitNums);

    void SetAvailability(bool available);
    const std::string& Type() const { return _type; }

protected:
    void Awake() override;

private:
    std::string _type;
    engine::WeakRef<engine::Image> _image;
};

} // namespace vorlApp::map
