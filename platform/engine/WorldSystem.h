#pragma once
// A subsystem that a world owns for its whole life, made on first use
// (World::System<T>): the physics scenes, the input map, the sound output.
// Systems outlive every object of their world: the world destroys its
// objects first, then its systems, in the reverse order of their creation.
namespace engine {

class World;

class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
};

}  // namespace engine
