#include "desktop/media/FluidSynthMusic.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cstdarg>
#include <system_error>

namespace vd {

std::string FluidSynthMusic::LibraryVersion() { return fluid_version_str(); }

namespace {

// The drivers tried in turn for a live output; the first that opens plays.
constexpr const char* kLiveDrivers[] = {"pulseaudio", "alsa", "sdl2"};

// FluidSynth and ALSA write their complaints to the terminal; a missing
// sound card is no news to the player, so they are kept quiet.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void QuietLogs() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    snd_lib_error_set_handler(QuietAlsa);
}

}  // namespace

FluidSynthMusic::FluidSynthMusic(std::string renderFile, std::filesystem::path soundFont)
    : renderFile_(std::move(renderFile)), soundFont_(std::move(soundFont)) {}

FluidSynthMusic::~FluidSynthMusic() {
    Close();
    StopOutput();
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

bool FluidSynthMusic::TryDriver(const char* driver) {
    fluid_settings_setstr(settings_, "audio.driver", driver);
    driver_ = new_fluid_audio_driver(settings_, synth_);
    if (!driver_) return false;
    driverName_ = driver;
    return true;
}

// The output's thread renders the synthesiser and, through it, runs the
// player's timer: it ends (and is joined) before a player may go.
void FluidSynthMusic::StopOutput() {
    if (!driver_) return;
    delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
}

bool FluidSynthMusic::StartSynth() {
    startTried_ = true;
    QuietLogs();
    std::error_code error;
    if (!std::filesystem::is_regular_file(soundFont_, error)) return false;
    settings_ = new_fluid_settings();
    if (!settings_) return false;
    fluid_settings_setnum(settings_, "synth.gain", kFullGain * amplitude_);
    synth_ = new_fluid_synth(settings_);
    if (!synth_ || fluid_synth_sfload(synth_, soundFont_.c_str(), 1) == FLUID_FAILED) return false;
    if (!renderFile_.empty()) {
        fluid_settings_setstr(settings_, "audio.file.name", renderFile_.c_str());
        fluid_settings_setstr(settings_, "audio.file.type", "raw");
        return TryDriver("file");
    }
    return std::any_of(std::begin(kLiveDrivers), std::end(kLiveDrivers),
                       [this](const char* d) { return TryDriver(d); });
}

bool FluidSynthMusic::Available() {
    if (!startTried_) {
        StartSynth();
        // The output found is opened again for each track's player.
        StopOutput();
    }
    return !driverName_.empty();
}

bool FluidSynthMusic::Open(const std::filesystem::path& file) {
    Close();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) || !fluid_is_midifile(file.c_str())) return false;
    if (!Available()) return false;
    player_ = new_fluid_player(synth_);
    if (!player_) return false;
    if (fluid_player_add(player_, file.c_str()) != FLUID_OK || !TryDriver(driverName_.c_str())) {
        Close();
        return false;
    }
    return true;
}

bool FluidSynthMusic::Play() { return player_ && fluid_player_play(player_) == FLUID_OK; }

void FluidSynthMusic::Stop() {
    if (!player_) return;
    fluid_player_stop(player_);
    fluid_synth_all_notes_off(synth_, -1);
}

void FluidSynthMusic::Close() {
    if (!player_) return;
    // A player is never deleted while the synthesiser renders.
    fluid_player_stop(player_);
    StopOutput();
    delete_fluid_player(player_);
    player_ = nullptr;
    fluid_synth_all_notes_off(synth_, -1);
}

int64_t FluidSynthMusic::Length() { return player_ ? std::max(0, fluid_player_get_total_ticks(player_)) : 0; }

int64_t FluidSynthMusic::Position() { return player_ ? std::max(0, fluid_player_get_current_tick(player_)) : 0; }

void FluidSynthMusic::SetVolume(double amplitude) {
    amplitude_ = amplitude;
    if (synth_) fluid_synth_set_gain(synth_, static_cast<float>(kFullGain * amplitude));
}

}  // namespace vd
