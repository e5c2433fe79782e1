/*
 * Turns the connection's state into a line of text for the player. Each frame Update finds the
 * application, asks Describe for the wording and touches the label only when the wording has
 * changed.
 */
#include "prototypes/click_to_move/ConnectionStatus.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "prototypes/click_to_move/VrApplication.h"

namespace click_to_move {
namespace {

std::string Describe(Server& server) {
    const std::string where = ServerAddress() + ":" + std::to_string(ServerPort());
    switch (server.state()) {
        // Idle reads the same as Connecting, so the label makes no difference between a connection
        // not yet started and one under way.
        case ConnectionState::Idle:
        case ConnectionState::Connecting:
            return "Connecting to " + where + " ...";
        case ConnectionState::Connected:
            return "Connected to " + where + ": click the ground to move";
        case ConnectionState::Closed:
            return "The server at " + where + " closed the connection";
        case ConnectionState::Failed:
            return "No server at " + where + " (start tessaly_move_server)";
    }
    return {};
}

}  // namespace

void ConnectionStatus::Update() {
    auto* app = world().FindObjectOfType<VrApplication>();
    auto* label = GetComponent<engine::ui::Text>();
    if (!app || !label) return;
    const std::string text = Describe(app->server());
    // lastText starts empty and the described states all give some text, so the first update with
    // an application and a label writes it.
    if (text == lastText) return;
    lastText = text;
    label->text = text;
}

}  // namespace click_to_move
