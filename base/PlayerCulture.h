#pragma once

namespace engine {
class Culture;
}

namespace vorlApp::core {

// The player's culture: "en-US" until the application picks it at start, then fixed for the run
// (a new language takes a restart). It names the language of the texts and of their cache file;
// numbers and dates follow the thread's culture (engine::Culture::Current) instead. App::Culture
// forwards here, so that the models need no application.
class PlayerCulture {
public:
    static const engine::Culture& Current();
    // Null goes back to "en-US".
    static void Set(const engine::Culture* culture);
};

} // namespace vorlApp::core
