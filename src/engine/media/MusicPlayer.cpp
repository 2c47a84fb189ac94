// The music routines: play a track, stop, pick a random track, and the loop
// timer's end-of-track rule.
#include "engine/media/MusicPlayer.h"

#include <cmath>

#include "engine/core/Game.h"
#include "engine/media/Music.h"

namespace vd {

MusicPlayer::MusicPlayer(Game& game) : game_(game), random_(std::make_unique<Mt64RandomSource>()) {}

MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::Attach(Music* device, LoopTimer* loopTimer) {
    device_ = device;
    loopTimer_ = loopTimer;
}

bool MusicPlayer::OpenTrack(const std::filesystem::path& file) {
    device_->Stop();
    device_->Close();
    currentTrack_ = file;
    return device_->Open(file);
}

bool MusicPlayer::PlayMusic(const std::string& path) {
    if (!device_) return false;
    OpenTrack(path);
    return device_->Play();
}

void MusicPlayer::StopMusic() {
    if (loopTimer_) loopTimer_->Stop();
    if (!device_) return;
    device_->Stop();
    device_->Close();
}

void MusicPlayer::PlayRandomTrack() {
    if (!device_) return;
    auto& tracks = game_.st.table.MusicTracks;
    if (tracks.empty()) tracks = FindMusicFiles(game_.Folder());
    if (tracks.empty()) return;

    random_->Reseed();
    const double r = random_->UniformReal();
    auto index = static_cast<std::size_t>(std::floor(static_cast<double>(tracks.size()) * r));
    if (index >= tracks.size()) index = tracks.size() - 1;

    if (!OpenTrack(tracks[index])) return;
    device_->Play();
    tracks.erase(tracks.begin() + static_cast<std::ptrdiff_t>(index));
}

void MusicPlayer::StartMusic() { StartMusic(game_.st.table.MusicFile, game_.st.table.RandomizeTracks == 1); }

void MusicPlayer::StartMusic(const std::string& musicFile, bool randomize) {
    if (!device_) return;
    if (randomize)
        PlayRandomTrack();
    else
        PlayMusic(musicFile);
    if (loopTimer_) loopTimer_->Start();
}

void MusicPlayer::MidiLoopTick() {
    if (!device_) return;
    const int64_t length = device_->Length();
    if (length <= 0) return;  // nothing open, or not known yet
    // A synthesiser counts in ticks and may step past the last one: the
    // track has ended once its position has reached the length.
    if (device_->Position() < length) return;
    if (game_.st.table.RandomizeTracks == 1)
        PlayRandomTrack();
    else
        PlayMusic(game_.st.table.MusicFile);
}

}  // namespace vd
