#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/UiMaterial.h"
#include "map/AOutpostSection.h"
#include "ui/Window.h"
#include "ui/windows/TabPage.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace vorlApp::map {

class OutpostNavigation;

// One tab of the outpost window ("outpost." + ware): the ware's header (picture, title, the outpost
// it goes to, the revenue, risk and transport star rows) and one of its sections at a time. Until
// the ware is assigned to an outpost only the hint section shows. The section chosen survives while
// the window is hidden; an opener picks another with ActivateSection<T> in its init, which runs
// before the page shows.
class OutpostPage final : public scene::ui::TabPage {
public:
    // The opacity of a star beyond a row's value.
    static constexpr float STAR_OFF = 0.2f;
    // The outpost's name in the game's bright blue, on the header's dark panel.
    static constexpr std::string_view NAME_COLOR = "#01ADEF";

    // Set up by the builder.
    std::string type;
    engine::WeakRef<engine::Image> resourceIcon;
    engine::WeakRef<engine::Text> resourceTitle;
    engine::WeakRef<engine::Text> stateText;
    std::vector<engine::WeakRef<engine::CanvasGroup>> revenueStats;
    std::vector<engine::WeakRef<engine::CanvasGroup>> riskStats;
    std::vector<engine::WeakRef<engine::CanvasGroup>> transportStats;
    std::vector<engine::WeakRef<OutpostNavigation>> navigations;
    std::vector<engine::WeakRef<AOutpostSection>> sections;
    std::shared_ptr<const engine::UiMaterial> greyscaler;

    // Opens the tab of the tag ("outpost" alone: the first tab) on its first section of class T.
    template<class T>
    static void Open(const std::string& tag)
    {
        scene::ui::Window::Show<OutpostPage>(tag, [](OutpostPage* page) {
            if (page)
                page->ActivateSection<T>();
        });
    }

    // Shows the section, or the hint while the ware has no transport; nothing when it is shown
    // already.
    void ActivateSection(AOutpostSection& section);
    template<class T>
    void ActivateSection()
    {
        if (T* section = FirstSection<T>())
            ActivateSection(*section);
    }
    // Activates the section, then fills the header again.
    void Refresh(AOutpostSection& section);
    template<class T>
    void Refresh()
    {
        if (T* section = FirstSection<T>())
            Refresh(*section);
    }
    template<class T>
    T* FirstSection() const
    {
        for (const auto& section : sections)
            if (auto* typed = dynamic_cast<T*>(section.Get()))
                return typed;
        return nullptr;
    }
    AOutpostSection* CurrentSection() const { return _currentSection.Get(); }

    std::string GetTitle() const override;
    using TabPage::Show;
    // Offers the outpost hint, activates the current section (the buildings at first) and fills
    // the header.
    void Show(const std::string& tag) override;
    // The header, when the number of transports changed since it was last filled.
    void SetSectionHeader();

    // Star i at full opacity while i < value, else STAR_OFF.
    static void SetStars(const std::vector<engine::WeakRef<engine::CanvasGroup>>& stars, int value);

protected:
    void Start() override;

private:
    engine::WeakRef<AOutpostSection> _currentSection;
    int _numTransports = -1;
    engine::Subscription _iconLoaded;
};

} // namespace vorlApp::map
