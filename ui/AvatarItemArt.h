#pragma once

#include <string>
#include <string_view>

namespace vorlApp::models {
class Constants;
}

namespace scene::ui {

// Which picture of the art shows an avatar item, from what the rules catalogue says it is: the
// picture of its design ("avatarIcon/hat.pumpkin"), else of its slot ("avatarIcon/hat"). An id the
// catalogue does not know, or one whose slot the art has no picture for, keeps the numbered family
// ("avatarIcons/13"), so that it still shows something. Both kinds of avatar picture are chosen
// so: the layers of the avatar ("avatarItems") and the icons of its items ("avatarIcons").
class AvatarItemArt {
public:
    static constexpr std::string_view LAYERS = "avatarItems";
    static constexpr std::string_view ICONS = "avatarIcons";

    static bool IsAvatarArray(std::string_view array) { return array == LAYERS || array == ICONS; }
    // The name of the picture for that id of one of the two arrays.
    static std::string PictureName(std::string_view array, int id, const vorlApp::models::Constants* catalogue);
};

} // namespace scene::ui
