/*
 * Tracks which binder is current while decodes nest, and extracts the type name they look up. A
 * Scope saves the current pointer, replaces it and puts it back on destruction, so scopes must end
 * in the reverse of the order they were opened.
 */
#include "core/actions/Binder.h"

#include <fmt/format.h>

#include "core/actions/AbstractUpdate.h"

namespace vorlApp::core::actions {
namespace {

constexpr const char* TYPE_KEY = "$type";
// Longest name repeated in an error message: the name comes from the server.
constexpr std::size_t MAX_NAME_IN_MESSAGE = 64;

// Not owned: a binder given to a Scope has to outlive it. Null means that no Scope is open.
const Binder* currentBinder = nullptr;

} // namespace

const Binder& Binder::Current()
{
    return currentBinder ? *currentBinder : *AbstractUpdate<>::DEFAULT_BINDER;
}

Binder::Scope::Scope(const Binder& binder) : _previous(currentBinder)
{
    currentBinder = &binder;
}

Binder::Scope::~Scope()
{
    currentBinder = _previous;
}

std::string_view Binder::TypeName(const engine::Json& json)
{
    if (!json.is_object())
        throw engine::CodecError(fmt::format("expected an object with \"{}\", got {}", TYPE_KEY, json.type_name()));
    auto it = json.find(TYPE_KEY);
    if (it == json.end() || it->is_null())
        throw engine::CodecError(fmt::format("object without \"{}\"", TYPE_KEY));
    if (!it->is_string())
        throw engine::CodecError(fmt::format("\"{}\" is not a text", TYPE_KEY));
    // The view points into the string held by json, so it is valid only while that value lives
    // unchanged.
    return it->get_ref<const std::string&>();
}

std::string Binder::NotFoundMessage(std::string_view name, bool knownElsewhere)
{
    // A name of 70 bytes is shown as its first 64 followed by "...".
    std::string shown(name.substr(0, MAX_NAME_IN_MESSAGE));
    if (name.size() > MAX_NAME_IN_MESSAGE)
        shown += "...";
    if (knownElsewhere)
        return fmt::format("\"{}\" \"{}\" names a class of another kind", TYPE_KEY, shown);
    return fmt::format("unknown \"{}\" \"{}\"", TYPE_KEY, shown);
}

} // namespace vorlApp::core::actions
