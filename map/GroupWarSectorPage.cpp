/*
 * Opens a group-war sector's page through the installed opener, or by window tag when there is
 * none or it is an empty function; only the opener receives the index.
 */
#include "map/GroupWarSectorPage.h"

#include "ui/Window.h"

namespace vorlApp::map {

engine::Registry<GroupWarSectorPageOpener>& GroupWarSectorPage()
{
    static engine::Registry<GroupWarSectorPageOpener> registry{"group-war sector page"};
    return registry;
}

void OpenGroupWarSectorPage(int index)
{
    if (const GroupWarSectorPageOpener* opener = GroupWarSectorPage().Installed(); opener && *opener)
        (*opener)(index);
    else
        scene::ui::Window::Show("groupWarSectorDetails");
}

} // namespace vorlApp::map
