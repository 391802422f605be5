#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class GroupWarRegistrationPage;
class GroupWarSectorDetailsPage;

// The group war's window pages under the content window's content object, hidden and tagged.
GroupWarRegistrationPage& BuildGroupWarRegistrationPage(engine::GameObject& content);
GroupWarSectorDetailsPage& BuildGroupWarSectorDetailsPage(engine::GameObject& content);

} // namespace vorlApp::social
