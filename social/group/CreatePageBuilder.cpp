/*
 * Builds the object trees of the create page and of the logo builder and wires their components.
 * Widgets are made first and their addresses stored in the component's weak references, while
 * button listeners call back into the component by reference. BuildCreatePage stacks the form on
 * the left from a small table and places a logo builder on the right; BuildLogoBuilder can also be
 * used on its own with another parent and place.
 */
#include "social/group/CreatePageBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "social/group/CreatePage.h"
#include "social/group/GroupPagesController.h"
#include "social/group/GroupParts.h"
#include "social/group/LogoBuilderPage.h"
#include "social/group/LogoLayerSelector.h"
#include "ui/widgets/SimpleLogo.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// Lays one layer's row out from left to right around centre positions: the title covers 10 to 122,
// the previous button 126 to 178, the picture 188 to 260 and the next button 270 to 322, which
// fits the 330 wide column. A change to one width means moving its neighbours too. The listeners
// hold the selector by reference, which works because it sits on the same row as the buttons.
LogoLayerSelector& BuildSelector(engine::GameObject& parent, const char* name, const char* key, float y)
{
    auto& row = widgets::Rect(name, parent, {{0, 1}, {1, 1}, {0, 84}, {0, y}});
    auto& selector = row.AddComponent<LogoLayerSelector>();
    selector.textTitle = &GroupParts::Caption("Title", row, {{0, 0.5f}, {0, 0.5f}, {112, 40}, {66, 0}}, key, 20, engine::TextAnchor::MiddleLeft);
    GroupParts::IconButton("Previous", row, {{0, 0.5f}, {0, 0.5f}, {52, 52}, {152, 0}}, "arrow_left")
        .OnClick()
        .AddListener([&selector] { selector.OnPreviousClick(); });
    auto& picture = widgets::Rect("Image", row, {{0, 0.5f}, {0, 0.5f}, {72, 72}, {224, 0}});
    widgets::AddImage(picture, "panel_dark");
    selector.imgLogo = &GroupParts::Picture("Layer", picture, Place::Stretch(4), "empty");
    GroupParts::IconButton("Next", row, {{0, 0.5f}, {0, 0.5f}, {52, 52}, {296, 0}}, "arrow_right")
        .OnClick()
        .AddListener([&selector] { selector.OnNextClick(); });
    return selector;
}

} // namespace

LogoBuilderPage& BuildLogoBuilder(engine::GameObject& parent, const Place& place)
{
    auto& root = widgets::Rect("LogoBuilder", parent, place);
    widgets::AddImage(root, "panel");
    // The selectors first: the builder binds them as it wakes.
    auto& selectors = widgets::Rect("Selectors", root, {{0, 0}, {0, 1}, {330, -20}, {175, 0}});
    // The centres lie 90 apart and the rows are 84 tall, which leaves a gap of 6; the first row
    // covers -10 to -94.
    LogoLayerSelector& background = BuildSelector(selectors, "Background", "group.logo.background", -52);
    LogoLayerSelector& middle = BuildSelector(selectors, "Middle", "group.logo.middle", -142);
    LogoLayerSelector& foreground = BuildSelector(selectors, "Foreground", "group.logo.foreground", -232);
    auto& preview = widgets::Rect("Preview", root, {{1, 0.5f}, {1, 0.5f}, {150, 150}, {-90, 0}});
    scene::ui::SimpleLogo::Build(preview);
    auto& builder = root.AddComponent<LogoBuilderPage>();
    builder.background = &background;
    builder.middle = &middle;
    builder.foreground = &foreground;
    // The component can be fetched here because SimpleLogo::Build has already run on this object.
    builder.preview = preview.GetComponent<scene::ui::SimpleLogo>();
    return builder;
}

CreatePage& BuildCreatePage(engine::GameObject& pages, GroupPagesController& window)
{
    auto& object = widgets::Rect("CreatePage", pages, Place::Stretch());
    // Hidden before the page component is added, so that OnEnable, which uses the captions and the
    // logo, runs only when the page is shown and the fields below are set.
    object.SetActive(false);
    auto& page = object.AddComponent<CreatePage>();
    // The listener keeps a reference to the window, so the controller must live at least as long
    // as this button.
    GroupParts::CaptionButton("Back", object, {{0, 1}, {0, 1}, {160, 52}, {80, -30}}, "back", "button_grey")
        .OnClick()
        .AddListener([&window] { window.OnShowSearchClick(); });

    auto& form = widgets::Rect("Form", object, {{0, 0}, {0.44f, 1}, {-20, -80}, {0, -40}});
    // Pointers to members let one loop fill a different caption and input field of the page for
    // each entry.
    const struct {
        const char* name;
        engine::WeakRef<engine::Text> CreatePage::*caption;
        engine::WeakRef<engine::InputField> CreatePage::*input;
        int limit;
        float height;
    } fields[] = {
        {"Name", &CreatePage::nameCaption, &CreatePage::nameInput, 64, 56},
        {"Tag", &CreatePage::tagCaption, &CreatePage::tagInput, 16, 56},
        {"ProfileText", &CreatePage::profileTextCaption, &CreatePage::profileTextInput, 500, 140},
    };
    // `y` is the top edge of the next field, measured downwards from the form's top. For Name it
    // is -20: the caption covers -20 to -50 and the input, centred at -84, covers -56 to -112.
    float y = -20;
    for (const auto& field : fields) {
        page.*field.caption = &GroupParts::Line(std::string(field.name) + "Caption", form, {{0, 1}, {1, 1}, {0, 30}, {0, y - 15}}, 22,
            engine::TextAnchor::MiddleLeft);
        page.*field.input = &GroupParts::Input(std::string(field.name) + "Input", form,
            {{0, 1}, {1, 1}, {0, field.height}, {0, y - 36 - field.height / 2}}, field.limit);
        // The 50 is the caption's 30, a gap of 6 below it and 14 before the next field. The tops
        // are thus -20, -126 and -232, and the loop ends at -422, which puts the submit button's
        // centre at -458.
        y -= 50 + field.height;
    }
    // The captions follow the page's own listener of the text table.
    auto& submit = widgets::TextButton("Submit", form, {{0.5f, 1}, {0.5f, 1}, {260, 60}, {0, y - 36}}, "");
    submit.OnClick().AddListener([&page] { page.OnSubmitClick(); });
    // The label is taken as the button's first child, so this depends on the order in which
    // TextButton builds its children.
    page.submitCaption = submit.GetGameObject().GetChild(0).GetComponent<engine::Text>();

    page.logo = &BuildLogoBuilder(object, {{1, 0.5f}, {1, 0.5f}, {500, 300}, {-260, -20}});
    // The builder is 300 tall around -20 and ends at 130; this title is 40 tall around 160 and
    // starts at 140, so 10 stay free between them.
    GroupParts::Caption("LogoTitle", object, {{1, 0.5f}, {1, 0.5f}, {500, 40}, {-260, 160}}, "profile.editLogo", 24);
    return page;
}

} // namespace vorlApp::social
