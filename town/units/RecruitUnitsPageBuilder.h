#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace vorlApp::town {

class RecruitUnitsPage;

// A recruitment page, hidden, under the window's content, tagged "barracks" (battle units) or
// "defense" (defense units): the unit pictures, the count bar, slider and field, costs and button.
RecruitUnitsPage& BuildRecruitUnitsPage(engine::GameObject& content, const std::string& tag);

} // namespace vorlApp::town
