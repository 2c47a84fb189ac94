#pragma once
// The MIDI device: FluidSynth playing General MIDI files with Debian's
// General MIDI sound font. The synthesiser starts on the first track opened
// and stays; each track gets a player of its own, and the audio output runs
// while that player lives (FluidSynth forbids deleting a player while the
// synthesiser renders). Without a sound font or an audio output nothing
// opens, and the music stays silent.

#include <filesystem>
#include <string>

#include "engine/media/Music.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_audio_driver_t;
struct _fluid_player_t;

namespace vd {

class FluidSynthMusic : public Music {
public:
    // The version of the FluidSynth library in use: "2.3.1".
    static std::string LibraryVersion();
    static constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // The synthesiser's gain at full volume: our tracks then peak at about
    // half of full scale (-6 dB), a little under the game's sounds.
    static constexpr double kFullGain = 0.9;

    // renderFile: empty plays on the machine's audio output (PulseAudio,
    // ALSA or SDL, the first that opens); a file name renders the music into
    // that file instead, as raw samples (/dev/null for a silent device).
    explicit FluidSynthMusic(std::string renderFile = {}, std::filesystem::path soundFont = kSoundFont);
    ~FluidSynthMusic() override;
    FluidSynthMusic(const FluidSynthMusic&) = delete;
    FluidSynthMusic& operator=(const FluidSynthMusic&) = delete;

    bool Open(const std::filesystem::path& file) override;
    bool Play() override;
    void Stop() override;
    void Close() override;
    int64_t Length() override;
    int64_t Position() override;
    void SetVolume(double amplitude) override;

    // Whether a synthesiser with its sound font plays on an output (starts it
    // when it has not been tried yet).
    bool Available();

private:
    bool StartSynth();
    bool TryDriver(const char* driver);
    void StopOutput();

    std::string renderFile_;
    std::filesystem::path soundFont_;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_audio_driver_t* driver_ = nullptr;
    _fluid_player_t* player_ = nullptr;
    std::string driverName_;  // the output that opened, empty when none did
    bool startTried_ = false;
    double amplitude_ = 1.0;
};

}  // namespace vd
