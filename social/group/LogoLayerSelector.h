#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "ui/ResourceBundle.h"
#include "ui/ResourceHolder.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::social {

class LogoBuilderPage;

// One layer of the logo builder: the number of the chosen picture of its set, stepped with the
// previous and next buttons round the whole set. Unbound (no set yet) it keeps its number and
// the buttons do nothing.
class LogoLayerSelector final : public engine::Component {
public:
    using Bundle = scene::ui::ResourceBundle<int> scene::ui::ResourceHolder::*;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> textTitle;
    engine::WeakRef<engine::Image> imgLogo;

    // Binds the selector to its set of the loaded registry; the set's size is the last number.
    void Init(LogoBuilderPage& parent, scene::ui::ResourceHolder& resources, Bundle bundle);
    // Draws the picture of that number (a number the set lacks shows the empty picture).
    void SetActive(int active);
    int active() const { return _active; }
    int limit() const { return _limit; }
    bool bound() const { return _limit > 0; }
    void Refresh();

    // Past the last picture comes the first, and before the first the last; a number outside the
    // set (a logo of a larger set than ours) goes to the first or the last.
    void OnNextClick();
    void OnPreviousClick();

private:
    void Stepped(int active);

    LogoBuilderPage* _parent = nullptr;
    engine::WeakRef<scene::ui::ResourceHolder> _resources;
    Bundle _bundle = nullptr;
    int _limit = 0;
    int _active = 1;
};

} // namespace vorlApp::social
