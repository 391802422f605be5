#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class GroupPagesController;
class SearchPage;

// The group window's search page under `pages`, hidden: the search input, the list of groups and
// the view of one group over them.
SearchPage& BuildSearchPage(engine::GameObject& pages, GroupPagesController& window);

} // namespace vorlApp::social
