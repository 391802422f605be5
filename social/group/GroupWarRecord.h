#pragma once

#include "engine/scene/WeakRef.h"
#include "ui/widgets/Widgets.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace vorlApp::social {

// A group's war record as the group pages show it: wars fought, won and lost, and the share won
// as a percentage and a filled bar. The own group page, a foreign group's page and the war
// history each hold one.
struct GroupWarRecord {
    engine::WeakRef<engine::Text> gwTotal;
    engine::WeakRef<engine::Text> gwWon;
    engine::WeakRef<engine::Text> gwLost;
    engine::WeakRef<engine::Text> gwRatioText;
    engine::WeakRef<engine::Image> gwRatio;

    // Won over total, 0 without wars.
    static double Ratio(int total, int won);
    void Show(int total, int won) const;

    // The record's panel at `place` in parent: three labelled numbers and the bar.
    static GroupWarRecord Build(engine::GameObject& parent, const scene::ui::widgets::Place& place);
};

} // namespace vorlApp::social
