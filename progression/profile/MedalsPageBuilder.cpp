/*
 * Builds the hidden medals page: a back button and an eight-column grid, plus the template from
 * which the page controller makes its tiles. It also links page and window to each other.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/ProgressionParts.h"
#include "ui/widgets/WidgetParts.h"
#include "progression/profile/Medal.h"
#include "progression/profile/MedalsPageController.h"
#include "progression/profile/ProfilePagesController.h"
#include "progression/profile/ProfileWindowBuilder.h"

namespace vorlApp::progression {

void BuildMedalsPage(engine::GameObject& root, ProfilePagesController& window)
{
    namespace widgets = scene::ui::widgets;
    using Parts = ProgressionParts;
    using widgets::Place;
    auto& object = widgets::Rect("MedalsPage", root, {{0, 0}, {1, 1}, {-40, -100}, {0, -40}});
    // The object is switched off before the controller is added, because the controller's Awake
    // needs the container and template that are set further down.
    object.SetActive(false);
    auto& page = object.AddComponent<MedalsPageController>();
    page._parent = &window;
    window.medals = &page;

    Parts::Button("Back", object, {{0, 1}, {0, 1}, {160, 54}, {0, 0}, {0, 1}}, "back", [&page] { page.OnBackClick(); }, "button_grey");
    // Each column takes a 104 cell and 8 spacing, so 8 * 112 = 896 holds the 888 that eight cells
    // and seven gaps need. Four rows of 120 give room for the controller's 32 tiles.
    auto& grid = widgets::Rect("Medals", object, {{0.5f, 1}, {0.5f, 1}, {8 * 112, 4 * 120}, {0, -66}, {0.5f, 1}});
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize({104, 112});
    layout.SetSpacing({8, 8});
    layout.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(8);
    page.medalsContainer = &grid;
    page.medalTemplate = engine::Prefab("Medal", [](engine::GameObject& tile) {
        scene::ui::WidgetParts::Rect(tile).SetSizeDelta({104, 112});
        widgets::AddImage(tile, "panel_dark");
        auto& medal = tile.AddComponent<Medal>();
        medal.image = &Parts::Picture("Image", tile, {{0.5f, 1}, {0.5f, 1}, {92, 70}, {0, -6}, {0.5f, 1}}, "empty");
        medal.title = &Parts::Line("Title", tile, {{0, 0}, {1, 0}, {-8, 26}, {0, 18}}, 16, engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    });
}

} // namespace vorlApp::progression
