#pragma once
// The text commands exchanged with the game server. A command ends with ";"
// and its fields are separated by "|". A move request from this side is
// "|move|x|y|z;" (no id); a command from the server is
// "id|word|x|y|z" (the ";" already taken off), extra fields ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prototypes/click_to_move/IntVector3.h"

namespace click_to_move {

class ServerMessage {
  public:
    virtual ~ServerMessage() = default;
    // The wire text of the message, terminator included.
    virtual std::string BuildMessage() const = 0;
    // The fields of a command: the text split at every "|", empty fields kept.
    static std::vector<std::string> FromString(std::string_view message);
};

// What a server command asks for, once every field has been checked.
struct MoveCommand {
    int32_t id = 0;
    engine::Vector3 position;
};

class MovementMessage : public ServerMessage {
  public:
    explicit MovementMessage(IntVector3 to) : destination(to) {}

    IntVector3 destination;

    std::string BuildMessage() const override;
    // Reads a command from the server: the id as a 32-bit whole number, then
    // three finite coordinates (the C locale's "." decimal point). A command
    // that does not read so is logged and yields nothing.
    static std::optional<MoveCommand> Process(std::string_view command);
};

// A float in its shortest decimal form ("3", "-2", "0.5"); -0 is written "0".
std::string FloatText(float value);

}  // namespace click_to_move
