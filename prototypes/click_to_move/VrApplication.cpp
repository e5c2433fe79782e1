/*
 * Ties server commands to characters in the scene. Start registers a character under a random id,
 * makes it the player, starts the server link and schedules Bla, which sends the character named
 * by a command to its position, creating it if needed. The registry and player_ hold object ids
 * rather than pointers, so each use looks the object up in the world again; stale registry entries
 * are dropped by character() and Forget.
 */
#include "prototypes/click_to_move/VrApplication.h"

#include <iterator>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/view3d/Camera.h"
#include "prototypes/click_to_move/Character.h"
#include "prototypes/click_to_move/SmoothFollow.h"

namespace click_to_move {

std::string ServerAddress() {
    std::string address = engine::PlayerPrefs::GetString(kServerAddressKey, kDefaultServerAddress);
    // Covers a setting that is stored but empty.
    return address.empty() ? kDefaultServerAddress : address;
}

uint16_t ServerPort() {
    const int32_t port = engine::PlayerPrefs::GetInt(kServerPortKey, Server::kDefaultPort);
    // Checked before the cast, which would wrap: 65537 would become port 1.
    if (port >= 1 && port <= 65535) return static_cast<uint16_t>(port);
    engine::Log::Warning("Setting " + std::string(kServerPortKey) + " = " + std::to_string(port) +
                         " is not a port: using " + std::to_string(Server::kDefaultPort));
    return Server::kDefaultPort;
}

void VrApplication::Start() {
    const int id = engine::Random::Range(1, 10000);
    setPlayer(InstantiateCharacter(id));
    server_.Start(ServerAddress(), ServerPort());
    InvokeRepeating("Bla", 0, kPollPeriod, [this] { Bla(); });
}

void VrApplication::OnDestroy() {
    server_.Stop();
}

void VrApplication::Forget() {
    for (auto it = characters_.begin(); it != characters_.end();) {
        // erase returns the entry after the removed one, so the walk goes on with a valid
        // iterator.
        it = world().IsAlive(it->second) ? std::next(it) : characters_.erase(it);
    }
}

size_t VrApplication::characterCount() {
    Forget();
    return characters_.size();
}

Character* VrApplication::character(int id) {
    const auto it = characters_.find(id);
    if (it == characters_.end()) return nullptr;
    engine::GameObject* o = world().Get(it->second);
    // An object can still be found while marked destroyed. Its entry goes too, which lets
    // InstantiateCharacter make a new one under the same id.
    if (!o || o->destroyed()) {
        characters_.erase(it);
        return nullptr;
    }
    return o->GetComponent<Character>();
}

Character* VrApplication::InstantiateCharacter(int id) {
    if (Character* known = character(id)) return known;
    // Dead entries are dropped first, so they do not count towards kMaxCharacters.
    Forget();
    if (characters_.size() >= kMaxCharacters) {
        // The flag is not cleared again: one warning per component, however often Bla brings new
        // ids.
        if (!warnedFull_)
            engine::Log::Warning("Too many characters: commands for new ids are ignored");
        warnedFull_ = true;
        return nullptr;
    }
    engine::GameObject* o = world().Instantiate("Character");
    if (!o) return nullptr;
    auto* c = o->GetComponent<Character>();
    if (!c) {
        // Without a Character the object is of no use here, so it is removed rather than left in
        // the scene unregistered.
        world().Destroy(o);
        return nullptr;
    }
    o->transform()->SetPosition({1, 1, 1});
    o->transform()->SetRotation(engine::Quaternion::identity());
    c->id = id;
    characters_[id] = o->id();
    return c;
}

Character* VrApplication::currentPlayer() const {
    engine::GameObject* o = world().Get(player_);
    return o ? o->GetComponent<Character>() : nullptr;
}

void VrApplication::setPlayer(Character* c) {
    // Null is allowed, as InstantiateCharacter may return it: player_ is then reset and the camera
    // keeps its old target.
    player_ = c ? c->gameObject()->id() : engine::ObjectId{};
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !c) return;
    if (auto* follow = camera->gameObject()->GetComponent<SmoothFollow>())
        follow->target = c->gameObject()->id();
}

void VrApplication::Bla() {
    const std::optional<MoveCommand> command = server_.ProcessNext();
    if (!command) return;
    if (Character* c = InstantiateCharacter(command->id)) c->MoveTo(command->position);
}

}  // namespace click_to_move
