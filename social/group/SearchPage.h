#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
} // namespace engine

namespace vorlApp::models::profiles {
class IGroupProfileable;
}

namespace vorlApp::social {

class GroupListScroller;
class SearchResultGroup;

// The group window's search: groups found by name, and another group's page over the list. The
// page keeps the term of its list; showing it again with the same input keeps the list, and its
// first showing lists the groups of the empty term.
class SearchPage final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Button> myGroup;
    engine::WeakRef<engine::Button> createGroup;
    engine::WeakRef<GroupListScroller> groupListScroller;
    engine::WeakRef<engine::GameObject> loadingHint;
    engine::WeakRef<engine::GameObject> noDataHint;
    engine::WeakRef<SearchResultGroup> result;
    engine::WeakRef<engine::InputField> _searchTerm;
    engine::WeakRef<engine::Text> _captionSearch;

    void ShowGroup(std::shared_ptr<const models::profiles::IGroupProfileable> group);
    // "searchGroups" for the input as typed.
    void Search();
    // A group's page is on the search page.
    bool IsShowingGroup() const;
    const std::optional<std::string>& resultsSearchTerm() const { return _resultsSearchTerm; }

    void OnSearchClick();
    void OnResetSearchClick();
    void OnHideResultClick();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The scroll view the list's rows scroll in.
    engine::GameObject* ListView() const;

    std::optional<std::string> _resultsSearchTerm;
    // Counts the searches: an answer of an earlier one is late and is dropped.
    int _search = 0;
};

} // namespace vorlApp::social
