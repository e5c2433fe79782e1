#pragma once
// A loaded sound: its name (the file stem, "click" for "AudioClip/click.wav"),
// its length and the backend's own data. Clips are shared: a source keeps the
// clip it plays alive.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
  public:
    // `native` is the backend's decoded sound; empty for clips that are only
    // recorded (headless) or made in memory by tests.
    AudioClip(std::string name, float lengthSeconds, std::shared_ptr<void> native = nullptr);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    void* Native() const { return native_.get(); }

  private:
    std::string name_;
    float length_;
    std::shared_ptr<void> native_;
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
