#pragma once

namespace testing_support {

// Puts back every process-wide state of the client that the test's layers hold, as a fresh
// process has it: the hub's models and listeners, the settings, the sender of the player's
// requests, the server clock and the player's culture; the timers and the sign-in helpers the
// core holds; the UI's gate, dialog and window records; the ad helper; every registry of what the
// layers offer each other (the user interface, the pictures, the ad player, pages, popups, HUD
// parts, hints); and the thread's culture "en-US". Fixtures call it before and after each test.
// (The chat and the job-progress manager belong to whoever made them, in tests as in the
// application.)
void ResetStatics();

} // namespace testing_support
