#pragma once

#include "ui/windows/PageCollection.h"

namespace vorlApp::social {

// The chat window "chat": one tab per channel, "chat.global" and "chat.group".
class ChatPagesController final : public scene::ui::PageCollection {
public:
    static constexpr const char* TAG = "chat";
};

} // namespace vorlApp::social
