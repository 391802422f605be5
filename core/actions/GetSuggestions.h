#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "models/messaging/Recipient.h"
#include "models/profiles/IProfile.h"

namespace vorlApp::core::actions {

// The recipients the composer already holds, which the suggestions leave out: the ids of those of
// type exactly "user", and of all others as groups, each in the given order.
struct GetSuggestionsExclude {
    explicit GetSuggestionsExclude(const std::vector<models::messaging::Recipient>& recipients);

    std::vector<std::int32_t> user;
    std::vector<std::int32_t> group;
};

// {"user": [...], "group": [...]}, both always present.
void to_json(engine::Json& json, const GetSuggestionsExclude& exclude);

struct GetSuggestionsResult : DefaultResult {
    // "$type"-tagged players and groups.
    std::vector<std::shared_ptr<const models::profiles::IProfile>> suggestions;
};

// Throws engine::CodecError for a profile the "$type" table cannot read.
void from_json(const engine::Json& json, GetSuggestionsResult& result);

// "getSuggestions" (GET): "name" (the typed name), "excluded" (the JSON text of the
// GetSuggestionsExclude of the chosen recipients).
class GetSuggestions final : public AbstractUpdate<GetSuggestionsResult> {
public:
    using Exclude = GetSuggestionsExclude;
    using Result = GetSuggestionsResult;

    GetSuggestions(const std::string& searchTerm,
        const std::vector<models::messaging::Recipient>& excludedParticipants);
};

} // namespace vorlApp::core::actions
