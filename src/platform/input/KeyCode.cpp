#include "platform/input/KeyCode.h"

KeyCode KeyCodeFromName(std::string_view) {
    return KeyCode::None;
}
std::string_view KeyCodeName(KeyCode) {
    return "None";
}
