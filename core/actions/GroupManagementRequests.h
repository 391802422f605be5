#pragma once

#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// Making, changing and ending the player's own group.

// "createGroup": "name", "tag", "profileText", "image" (the logo text of the logo builder).
class CreateGroup final : public AbstractUpdate<DefaultResult> {
public:
    CreateGroup(const std::string& name, const std::string& tag, const std::string& profileText,
        const std::string& image)
        : AbstractUpdate<DefaultResult>("createGroup")
    {
        AddField("name", std::string_view(name));
        AddField("tag", std::string_view(tag));
        AddField("profileText", std::string_view(profileText));
        AddField("image", std::string_view(image));
    }
};

// "modifyGroup": "field" (one of "name", "tag", "profileText", "motd", "image", "searching") and
// "value" (the new value; "1" or "0" for "searching"). One property per request; the server
// judges the property name.
class ModifyGroup final : public AbstractUpdate<DefaultResult> {
public:
    ModifyGroup(const std::string& param, const std::string& value) : AbstractUpdate<DefaultResult>("modifyGroup")
    {
        AddField("field", std::string_view(param));
        AddField("value", std::string_view(value));
    }
};

// "deleteGroup", no fields.
class DeleteGroup final : public AbstractUpdate<DefaultResult> {
public:
    DeleteGroup() : AbstractUpdate<DefaultResult>("deleteGroup") {}
};

} // namespace vorlApp::core::actions
