#pragma once

#include <memory>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
} // namespace engine

namespace vorlApp::social {

class ComposeMessagePage;
class RecipientModel;

// A row of the composer: a suggestion to choose (SELECT) or a chosen recipient to take out
// (DELETE). A tap on the row does what its mode says.
class RecipientItem final : public engine::Component {
public:
    enum class Mode { SELECT = 0, DELETE = 1 };
    struct ColorMap {
        engine::Color bg;
        engine::Color icon;
        engine::Color font;
    };
    static const ColorMap selectColors;
    static const ColorMap deleteColors;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> background;
    engine::WeakRef<engine::Image> recipientType;
    engine::WeakRef<engine::Text> recipientName;
    std::shared_ptr<const engine::Sprite> groupIcon;
    std::shared_ptr<const engine::Sprite> userIcon;
    engine::WeakRef<engine::Button> deleteButton;
    engine::WeakRef<engine::Button> selectButton;
    // The row's own button.
    engine::WeakRef<engine::Button> rowButton;

    // Throws NotImplementedException for a profile that is neither a player nor a group.
    void Init(std::shared_ptr<RecipientModel> model, ComposeMessagePage& parent);
    void SetMode(Mode mode);
    void Select();
    void Delete();

    const std::shared_ptr<RecipientModel>& Model() const { return _model; }
    Mode CurrentMode() const { return _mode; }

private:
    engine::WeakRef<ComposeMessagePage> _parent;
    std::shared_ptr<RecipientModel> _model;
    Mode _mode = Mode::SELECT;
};

} // namespace vorlApp::social
