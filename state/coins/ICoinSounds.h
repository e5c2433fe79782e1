#pragma once
// The two sounds of every coin flight, as the flight asks for them: a world
// service of the screen sounds (absent: the flight is silent). Each is given
// the delay in seconds after which it sounds.
class ICoinSounds {
  public:
    virtual ~ICoinSounds() = default;
    virtual void PlayCoinSound(float delay) = 0;
    virtual void PlayCoinDoneSound(float delay) = 0;
};
