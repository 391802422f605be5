/*
 * Describes the tab strip and its buttons as prefabs, each with a function that fills a root
 * object. PageCollection instantiates the strip once and one button per tab page beneath it. The
 * parts wired into TabButton here are those it recolours when the tab changes state.
 */
#include "ui/windows/PageTabsBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "ui/Translator.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/TabButton.h"

namespace scene::ui {

using widgets::Place;

namespace {

// Three tabs need 3 * 200 + 2 * 6 = 612, and a fourth would bring it to 818.
constexpr engine::Vector2 TAB_SIZE{200, 52};

} // namespace

engine::Prefab PageTabsBuilder::Strip()
{
    return engine::Prefab("TabStrip", [](engine::GameObject& root) {
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& layout = root.AddComponent<engine::HorizontalLayoutGroup>();
        layout.SetSpacing(6);
        layout.SetChildAlignment(engine::TextAnchor::LowerLeft);
        layout.SetChildForceExpandWidth(false);
        layout.SetChildForceExpandHeight(false);
    });
}

engine::Prefab PageTabsBuilder::Tab(std::string icon, std::string captionKey)
{
    // The strings are moved into the function and only read there, so one prefab can fill several
    // tabs.
    return engine::Prefab("Tab", [icon = std::move(icon), captionKey = std::move(captionKey)](engine::GameObject& root) {
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(TAB_SIZE);
        auto& size = root.AddComponent<engine::LayoutElement>();
        size.SetPreferredWidth(TAB_SIZE.x);
        size.SetPreferredHeight(TAB_SIZE.y);
        auto& back = widgets::AddImage(root, "tab");
        // TabButton::RegisterTarget looks for this component on the same object; without it no
        // click is connected.
        root.AddComponent<engine::Button>();
        auto& button = root.AddComponent<TabButton>();
        button.background = &back;
        auto& picture = widgets::Rect("Icon", root, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {30, 0}});
        button.icon = &widgets::AddImage(picture, icon);
        button.icon->SetType(engine::Image::Type::Simple);
        // Stretched over the tab less 64, so 200 - 64 = 136 wide, and shifted right by 26 to leave
        // room for the icon.
        auto& caption = widgets::Rect("Caption", root, {{0, 0}, {1, 1}, {-64, -8}, {26, 0}});
        button.caption = &widgets::AddText(caption, "", 24, engine::TextAnchor::MiddleLeft);
        button.caption->SetResizeTextMinSize(14);
        // Dark enough under the white caption of an inactive tab.
        button.inactiveColor = {0.45f, 0.45f, 0.45f, 1};
        caption.AddComponent<Translator>(captionKey);
    });
}

} // namespace scene::ui
