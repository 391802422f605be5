#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class HofPage;

// A hall-of-fame tab ("hof" or "groupHof") of the rankings collection.
HofPage& BuildHofTab(engine::GameObject& collection, const std::string& rankingType, const char* icon);

} // namespace vorlApp::social
