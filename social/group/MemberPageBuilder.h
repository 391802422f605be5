#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class MemberPage;

// The member editor over the own group page, hidden; `close` runs on its close button.
MemberPage& BuildMemberPage(engine::GameObject& page, std::function<void()> close);

} // namespace vorlApp::social
