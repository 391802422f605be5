#include "engine/net/SocketIoEvent.h"

#include "engine/codec/Json.h"
#include "engine/codec/JsonTokenReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t SkipSpace(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    return pos;
}

// Returns the position just past the closing quote of the string starting at pos.
std::size_t SkipString(std::string_view text, std::size_t pos)
{
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] == '\\')
            ++pos;
        else if (text[pos] == '"')
            return pos + 1;
    }
    return text.size();
}

// Returns the position just past the JSON value starting at pos. The text has been validated, so
// counting brackets outside strings finds the end; the bounds checks keep it safe regardless.
std::size_t SkipValue(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return pos;
    char first = text[pos];
    if (first == '"')
        return SkipString(text, pos);
    if (first == '[' || first == '{') {
        std::size_t depth = 0;
        while (pos < text.size()) {
            char c = text[pos];
            if (c == '"') {
                pos = SkipString(text, pos);
                continue;
            }
            if (c == '[' || c == '{')
                ++depth;
            else if ((c == ']' || c == '}') && --depth == 0)
                return pos + 1;
            ++pos;
        }
        return pos;
    }
    while (pos < text.size() && !IsSpace(text[pos]) && text[pos] != ',' && text[pos] != ']' && text[pos] != '}')
        ++pos;
    return pos;
}

} // namespace

std::optional<SocketIoEvent> SocketIoEvent::FromPacket(const SocketIoPacket& packet)
{
    std::string_view data = packet.data;
    std::size_t pos = SkipSpace(data, 0);
    if (pos >= data.size() || data[pos] != '[')
        return std::nullopt;
    pos = SkipSpace(data, pos + 1);
    if (pos >= data.size() || data[pos] != '"')
        return std::nullopt;
    std::size_t nameEnd = SkipString(data, pos);
    auto name = nlohmann::json::parse(data.substr(pos, nameEnd - pos), nullptr, false);
    if (!name.is_string())
        return std::nullopt;

    SocketIoEvent event{name.get<std::string>(), {}};
    pos = SkipSpace(data, nameEnd);
    if (pos < data.size() && data[pos] == ',') {
        std::size_t start = SkipSpace(data, pos + 1);
        event.argument = data.substr(start, SkipValue(data, start) - start);
    }
    return event;
}

std::optional<std::string> SocketIoEvent::EncodeFrame(std::string_view name, std::string_view argument)
{
    if (!argument.empty() && !JsonTokenReader::Accepts(argument))
        return std::nullopt;
    // The frame is written in one text: a request is sent on the main thread, and making the name a
    // JSON value and the frame out of three texts took a quarter of its time there. A name beyond
    // ASCII goes through the library, which refuses bad UTF-8 where AppendJsonString replaces it.
    const bool ascii = std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    std::string frame = SocketIoPacket::EncodeFrame(SocketIoPacketType::Event);
    frame.reserve(frame.size() + name.size() + argument.size() + 6);
    frame += '[';
    if (ascii) {
        AppendJsonString(frame, name);
    } else {
        try {
            frame += nlohmann::json(name).dump();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }
    if (!argument.empty()) {
        frame += ',';
        frame += argument;
    }
    frame += ']';
    return frame;
}

} // namespace engine
