/*
 * Orders and logs the warnings gathered while a record is read, and names JSON kinds for their
 * texts.
 */
#include "models/RecordMembers.h"

#include <algorithm>

#include "base/Debug.h"
#include "models/RecordMembersFromText.h"

namespace vorlApp::models {

void MemberWarnings::Sort()
{
    // Stable, so lines of one member keep the order they were added in: places 2, 0, 2 become 0,
    // 2, 2 with the first 2 still ahead.
    std::stable_sort(_lines.begin(), _lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void MemberWarnings::Append(MemberWarnings&& nested)
{
    // Sorted first, because the loop replaces the nested places with the current member's.
    nested.Sort();
    for (auto& [member, line] : nested._lines)
        _lines.emplace_back(_member, std::move(line));
    nested._lines.clear();
}

void MemberWarnings::Say()
{
    Sort();
    for (const auto& [member, line] : _lines)
        core::Debug::LogWarning(line);
    _lines.clear();
}

namespace record_members_detail {
const char* KindName(Token first)
{
    switch (first) {
    case Token::BeginObject:
        return "object";
    case Token::BeginArray:
        return "array";
    case Token::String:
        return "string";
    case Token::Integer:
    case Token::Unsigned:
    case Token::Float:
        return "number";
    case Token::True:
    case Token::False:
        return "boolean";
    case Token::Null:
        return "null";
    // Tokens that begin no value, such as a key or a closing bracket, end up here.
    default:
        return "discarded";
    }
}
} // namespace record_members_detail

} // namespace vorlApp::models
