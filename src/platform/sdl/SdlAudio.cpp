/*
 * Turns mono clips into stereo SDL_mixer chunks and plays them as numbered voices. Play fetches a
 * cached chunk, finds or adds a free channel, and records the new voice in two tables: channel to
 * voice and volume, and voice to channel. The other calls look a voice up there, so an id whose
 * channel has since been reused does nothing. Open must succeed first; until then Play returns 0.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int MixVolume(float volume, bool muted) {
    // Volume 0.5 gives 64 of SDL_mixer's 128; values outside 0 to 1 are clamped first.
    return muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

SdlAudio::~SdlAudio() {
    if (!isOpen) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : m_chunks) {
        FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    // The exact format the synth writes; SDL converts if the hardware wants another.
    if (Mix_OpenAudioDevice(Synth::SAMPLE_RATE, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        error = std::string("no sound device: ") + Mix_GetError();
        // Undoes the SDL_InitSubSystem above, since the destructor does nothing while isOpen is
        // false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_channels.assign(static_cast<size_t>(Mix_AllocateChannels(FIRST_CHANNELS)), Channel{});
    isOpen = true;
    return true;
}

void SdlAudio::FreeChunk(Chunk& chunk) {
    if (chunk.chunk != nullptr) {
        for (int ch = 0; ch < static_cast<int>(m_channels.size()); ++ch) {
            if (Mix_GetChunk(ch) == chunk.chunk) {
                Mix_HaltChannel(ch);
            }
        }
        Mix_FreeChunk(chunk.chunk);
        chunk.chunk = nullptr;
    }
}

Mix_Chunk* SdlAudio::ChunkFor(const std::string& clip) {
    const ClipBank::Clip* source = m_clips.Find(clip);
    if (source == nullptr || source->pcm.empty()) {
        return nullptr;
    }
    Chunk& chunk = m_chunks[clip];
    if (chunk.chunk != nullptr && chunk.m_iSerial == source->m_iSerial) {
        return chunk.chunk;
    }
    // Must precede the resize, which may move the buffer a playing channel still reads.
    FreeChunk(chunk);
    chunk.frames.resize(source->pcm.size() * 2);
    for (size_t i = 0; i < source->pcm.size(); ++i) {
        chunk.frames[2 * i] = source->pcm[i];
        chunk.frames[2 * i + 1] = source->pcm[i];
    }
    chunk.m_iSerial = source->m_iSerial;
    // SDL_mixer keeps this pointer without copying, so frames must stay untouched while the chunk
    // exists.
    chunk.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk.frames.data()),
                                    static_cast<Uint32>(chunk.frames.size() * sizeof(int16_t)));
    return chunk.chunk;
}

VoiceId SdlAudio::Play(const std::string& clip, bool loop, float volume, bool muted) {
    if (!isOpen) {
        return 0;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return 0;
    }
    int ch = -1;
    for (int i = 0; i < static_cast<int>(m_channels.size()) && ch < 0; ++i) {
        if (!Mix_Playing(i)) {
            ch = i;
        }
    }
    // Doubles the channels when all are busy: 16, 32, then 64. The first new channel has the old
    // count as its index.
    if (ch < 0 && static_cast<int>(m_channels.size()) < MAX_CHANNELS) {
        ch = static_cast<int>(m_channels.size());
        m_channels.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(m_channels.size()) * 2)));
    }
    if (ch < 0 || ch >= static_cast<int>(m_channels.size())) {
        return 0; // every channel busy: this effect is dropped
    }
    Mix_Volume(ch, MixVolume(volume, muted));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        return 0;
    }
    // Forgets the finished voice that last had this channel, so its old id can't stop or mute the
    // new sound.
    m_voiceChannels.erase(m_channels[ch].voice);
    const VoiceId voice = m_iNextVoice++;
    m_channels[ch] = {voice, volume};
    m_voiceChannels[voice] = ch;
    return voice;
}

int SdlAudio::ChannelOf(VoiceId voice) const {
    const auto it = m_voiceChannels.find(voice);
    return it == m_voiceChannels.end() ? -1 : it->second;
}

void SdlAudio::Stop(VoiceId voice) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
    }
}

void SdlAudio::SetMuted(VoiceId voice, bool muted) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) {
        Mix_Volume(ch, MixVolume(m_channels[ch].m_fVolume, muted));
    }
}

bool SdlAudio::IsPlaying(VoiceId voice) const {
    const int ch = ChannelOf(voice);
    // A finished voice keeps its channel entry until reuse, so the mixer must be asked too.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

} // namespace platform
