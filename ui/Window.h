#pragma once

#include <string>
#include <vector>

namespace scene::ui {

// The content window that opens pages by tag ("news", "profile.medals").
// FIXME: pages come with the window framework; until then Show logs and records the tag.
class Window {
public:
    static void Show(const std::string& tag);

    // Every tag shown so far, oldest first.
    static const std::vector<std::string>& ShownTags();
    // Tests only (the test support's reset of the statics): forgets the tags shown.
    static void ResetForTests();
};

} // namespace scene::ui
