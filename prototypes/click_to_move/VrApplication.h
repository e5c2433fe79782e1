#pragma once
// The networked scene's controller: places this copy's character, follows it
// with the main camera, connects to the game server and hands the server's
// commands, one per polling call, to the characters they name. The
// connection ends with the scene; the registry of characters by id is
// capped and forgets characters that are gone.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "prototypes/click_to_move/Server.h"

namespace click_to_move {

class Character;

// Settings keys of the server address and port.
inline constexpr const char* kServerAddressKey = "ServerAddress";
inline constexpr const char* kServerPortKey = "ServerPort";
inline constexpr const char* kDefaultServerAddress = "127.0.0.1";

class VrApplication : public engine::Component {
  public:
    static constexpr size_t kMaxCharacters = 64;
    static constexpr float kPollPeriod = 0.01f;

    void Start() override;
    void OnDestroy() override;

    // The registry's character for `id`, made from the "Character" template at
    // (1, 1, 1) when there is none; null when the registry is full.
    Character* InstantiateCharacter(int id);
    Character* character(int id);
    Character* currentPlayer() const;
    void setPlayer(Character* c);
    // Takes one command off the queue and moves the character it names.
    void Bla();

    Server& server() { return server_; }
    size_t characterCount();

  private:
    void Forget();

    engine::ObjectId player_;
    std::map<int, engine::ObjectId> characters_;
    Server server_;
    bool warnedFull_ = false;
};

// The server address and port from the settings; a bad port gives the default.
std::string ServerAddress();
uint16_t ServerPort();

}  // namespace click_to_move
