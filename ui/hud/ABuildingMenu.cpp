/*
 * Keeps a single builder for the whole program in a function-local static, which SetBuilder
 * replaces and GetBuilder reads.
 */
#include "ui/hud/ABuildingMenu.h"

namespace scene::ui {
namespace {

ABuildingMenu::Builder& Installed()
{
    static ABuildingMenu::Builder builder;
    return builder;
}

} // namespace

void ABuildingMenu::SetBuilder(Builder builder)
{
    Installed() = std::move(builder);
}

const ABuildingMenu::Builder& ABuildingMenu::GetBuilder()
{
    return Installed();
}

} // namespace scene::ui
