#include "desktop/media/QtSound.h"

#include <QSoundEffect>
#include <QUrl>

#include "desktop/platform/PausablePlay.h"

namespace vd {

QtSound::QtSound() : hasOutput_(!QMediaDevices::audioOutputs().isEmpty()) {
    connect(&devices_, &QMediaDevices::audioOutputsChanged, this, [this] { OutputsChanged(); });
}

QtSound::~QtSound() = default;

// A sound effect stays on the output it was made for: after a change of
// outputs each sound is made again, on the new default output.
void QtSound::OutputsChanged() {
    hasOutput_ = !QMediaDevices::audioOutputs().isEmpty();
    effects_.clear();
}

QSoundEffect& QtSound::EffectFor(const std::filesystem::path& file) {
    auto& effect = effects_[file.string()];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        effect->setVolume(static_cast<float>(volume_));
    }
    return *effect;
}

void QtSound::Play(const std::filesystem::path& file) {
    if (!hasOutput_) return;
    EffectFor(file).play();
}

bool QtSound::IsPlaying(const std::filesystem::path& file) {
    const auto it = effects_.find(file.string());
    return hasOutput_ && it != effects_.end() && it->second->isPlaying();
}

void QtSound::Wait(int32_t milliseconds) { PausablePlay::Pause(milliseconds); }

void QtSound::SetVolume(double amplitude) {
    volume_ = amplitude;
    for (auto& [file, effect] : effects_) effect->setVolume(static_cast<float>(amplitude));
}

}  // namespace vd
