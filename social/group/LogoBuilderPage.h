#pragma once

#include <string>
#include <string_view>

#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "ui/windows/Page.h"

namespace scene::ui {
class SimpleLogo;
}

namespace vorlApp::social {

class LogoLayerSelector;

// The group logo builder: a selector per layer (background, middle, foreground) over the sprite
// registry's three group-logo sets, and a preview of the three together. It works embedded in
// the create page and the own group page. The logo travels as its three numbers joined by "."
// ("3.7.12": background 3, middle 7, foreground 12).
class LogoBuilderPage final : public scene::ui::Page {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<scene::ui::SimpleLogo> preview;
    engine::WeakRef<LogoLayerSelector> background;
    engine::WeakRef<LogoLayerSelector> foreground;
    engine::WeakRef<LogoLayerSelector> middle;

    // The three selectors' numbers joined by ".".
    std::string GetCurrentImage() const;
    // Sets the selectors from a logo string, in the order of its numbers, and redraws the preview.
    // Throws ArgumentException "cannot parse 'S' - why" for a string that does not give three
    // integers; the selectors set before the fault keep their new numbers.
    void SetImage(std::string_view imageString);
    // Draws the selectors' numbers.
    void RefreshPreview();
    bool bound() const { return _init; }

    std::string GetTitle() const override;

protected:
    // Either binds, once the builder has wired the selectors.
    void Awake() override;
    void Start() override;

private:
    // Once the registry has loaded: each selector to its set.
    void Bind();

    bool _init = false;
    engine::Subscription _loaded;
};

} // namespace vorlApp::social
