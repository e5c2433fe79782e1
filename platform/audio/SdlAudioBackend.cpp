/*
 * Plays clips on SDL_mixer channels and maps voice ids, which are never reused, to channels, which
 * are. The constructor ends with either session_ or fallback_ set, and with a fallback each
 * backend call is passed on to it. Play records the voice in both tables, and ChannelOf accepts an
 * entry only when the two agree. A voice that ends by itself stays in the tables until it is
 * stopped or its channel is used again.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "platform/audio/AlsaMessages.h"
#include "platform/audio/AudioFileInfo.h"
#include "platform/engine/Log.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64; values outside are clamped first.
int MixerVolume(float volume) {
    float clamped = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

}  // namespace

// The open audio device; closed when the backend and every clip are gone.
struct SdlAudioBackend::Session {
    // Channels are halted before the device closes, and the subsystem goes last, matching the
    // SDL_InitSubSystem call in the constructor.
    ~Session() {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

SdlAudioBackend::SdlAudioBackend() {
    RouteAlsaMessagesToLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio device (") + SDL_GetError() +
                     "); sounds are recorded, not played");
        fallback_ = std::make_unique<HeadlessAudioBackend>();
        return;
    }
    // Decoders stay loaded for the life of the process: Mix_Quit would undo
    // them for every open mixer at once.
    static const int decoders = Mix_Init(MIX_INIT_OGG);
    (void)decoders;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the audio device (") + Mix_GetError() +
                     "); sounds are recorded, not played");
        // No Session exists yet to release the subsystem, so it is done by hand.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        fallback_ = std::make_unique<HeadlessAudioBackend>();
        return;
    }
    session_ = std::make_shared<Session>();
    voiceOnChannel_.assign(Mix_AllocateChannels(kInitialChannels), kNoVoice);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Clips still held elsewhere can keep the session open, so sounds are stopped here and not
    // left to its destructor.
    if (session_) Mix_HaltChannel(-1);
}

AudioClipHandle SdlAudioBackend::LoadClip(const std::string& path) {
    if (fallback_) return fallback_->LoadClip(path);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        Log::Warning("Audio: cannot load \"" + path + "\" (" + Mix_GetError() + ")");
        return nullptr;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The mixer converts chunks to the device format, so the length follows from that: at 44100
    // Hz, stereo, 16 bits, a frame is 4 bytes and 882000 bytes last 5 seconds.
    int bytesPerFrame = channels * (SDL_AUDIO_BITSIZE(format) / 8);
    float length = bytesPerFrame > 0 && frequency > 0
                       ? static_cast<float>(chunk->alen) / (bytesPerFrame * frequency)
                       : 0;
    std::shared_ptr<Session> session = session_;
    // The deleter holds the session, so the chunk is freed while the mixer is still open, even
    // after the backend has gone.
    std::shared_ptr<void> native(
        chunk, [session](void* data) { Mix_FreeChunk(static_cast<Mix_Chunk*>(data)); });
    return std::make_shared<AudioClip>(AudioClipNameFromPath(path), length, std::move(native));
}

VoiceId SdlAudioBackend::Play(const AudioClip& clip, const VoiceRequest& request) {
    if (fallback_) return fallback_->Play(clip, request);
    auto* chunk = static_cast<Mix_Chunk*>(clip.Native());
    if (chunk == nullptr) {
        Log::Warning("Audio: \"" + clip.name() + "\" holds no sound data");
        return kNoVoice;
    }
    int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("Audio: every channel is busy; \"" + clip.name() + "\" is dropped");
        return kNoVoice;
    }
    // Set before the start, as the channel still carries the level of its last sound.
    Mix_Volume(channel, MixerVolume(request.volume));
    if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) < 0) {
        Log::Warning("Audio: cannot play \"" + clip.name() + "\" (" + Mix_GetError() + ")");
        return kNoVoice;
    }
    VoiceId voice = nextVoice_++;
    // The channel's last voice may have ended by itself and still be listed; its entry goes before
    // the channel changes hands.
    channelOfVoice_.erase(voiceOnChannel_[channel]);
    voiceOnChannel_[channel] = voice;
    channelOfVoice_[voice] = channel;
    return voice;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (fallback_) return fallback_->Stop(voice);
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelOfVoice_.erase(voice);
    voiceOnChannel_[channel] = kNoVoice;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (fallback_) return fallback_->SetVolume(voice, volume);
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    if (fallback_) return fallback_->IsPlaying(voice);
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::Update(float unscaledDeltaTime) {
    // With a device the mixer plays on by itself, so there is no clock to advance here.
    if (fallback_) fallback_->Update(unscaledDeltaTime);
}

int SdlAudioBackend::FreeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) return channel;
    int count = static_cast<int>(voiceOnChannel_.size());
    if (count >= kMaxChannels) return -1;
    // Doubles from 16 up to 256; once all 256 are busy the caller gets -1 and drops the sound.
    int grown = Mix_AllocateChannels(count * 2 > kMaxChannels ? kMaxChannels : count * 2);
    voiceOnChannel_.resize(grown, kNoVoice);
    return Mix_GroupAvailable(-1);
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    auto it = channelOfVoice_.find(voice);
    if (it == channelOfVoice_.end()) return -1;
    int channel = it->second;
    if (channel >= static_cast<int>(voiceOnChannel_.size())) return -1;
    return voiceOnChannel_[channel] == voice ? channel : -1;
}

}  // namespace engine
