#pragma once

#include "engine/scene/WeakRef.h"
#include "map/AOutpostSection.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace vorlApp::map {

// The section of a ware that no outpost serves yet: it names the next free outpost and assigns it
// once the player has liberated its region. With no free outpost left it names none and offers
// nothing.
class OutpostSectionHint final : public AOutpostSection {
public:
    engine::WeakRef<engine::Text> hintText;
    engine::WeakRef<engine::Button> btnStart;

    std::string GetName() const override { return "hint"; }
    // Again only when the iteration or the number of transports changed since the last time.
    void Refresh();
    void OnStartClick();

protected:
    void OnEnable() override;

private:
    int _iteration = -1;
    int _numTransports = -1;
};

} // namespace vorlApp::map
