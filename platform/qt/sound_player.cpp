#include "platform/qt/sound_player.hpp"

#include <QDir>
#include <QUrl>

namespace sortiecraft::qt {

void SoundPlayer::play(std::span<const std::uint8_t> wave) {
    const QByteArray bytes(reinterpret_cast<const char*>(wave.data()),
                           static_cast<qsizetype>(wave.size()));
    if (bytes != loaded_ && !load(bytes)) {
        return;
    }
    // Stopping first makes a second call start the sound again from its beginning.
    effect_->stop();
    effect_->play();
}

bool SoundPlayer::load(const QByteArray& wave) {
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/sortiecraft-XXXXXX.wav"));
    if (!file->open() || file->write(wave) != wave.size() || !file->flush()) {
        return false;
    }
    if (!effect_) {
        effect_ = std::make_unique<QSoundEffect>();
    }
    effect_->setSource(QUrl::fromLocalFile(file->fileName()));
    file_ = std::move(file);
    loaded_ = wave;
    return true;
}

} // namespace sortiecraft::qt
