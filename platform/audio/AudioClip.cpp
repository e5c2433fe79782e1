/*
 * Builds a clip from its parts, turning a negative length into 0 and sharing ownership of the
 * backend's data.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds, std::shared_ptr<void> native)
    : name_(std::move(name)),
      length_(lengthSeconds < 0 ? 0 : lengthSeconds),
      native_(std::move(native)) {}

}  // namespace engine
