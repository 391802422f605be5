#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::progression {

class HalloweenBossDetailsPage;
class HalloweenEventPage;
class XmasEventPage;

// The seasonal window pages, hidden, under the window's content object.
HalloweenEventPage& BuildHalloweenEventPage(engine::GameObject& content);
HalloweenBossDetailsPage& BuildHalloweenBossPage(engine::GameObject& content);
XmasEventPage& BuildXmasEventPage(engine::GameObject& content);

} // namespace vorlApp::progression
