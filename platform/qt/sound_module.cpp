// The sound module: plays WAVE files with Qt Multimedia, for a program that does not link it.
#include "platform/qt/sound_module_abi.hpp"

#include <QByteArray>
#include <QDir>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>
#include <memory>
#include <type_traits>

// Qt plays sounds from files, so the bytes go to a temporary file once and are played from there
// as often as asked. Without an audio device the effect reports an error and stays silent;
// nothing here waits for it.
struct SortiecraftSoundPlayer {
    void play(const QByteArray& wave) {
        if (wave != loaded_ && !load(wave)) {
            return;
        }
        // Stopping first makes a second call start the sound again from its beginning.
        effect_->stop();
        effect_->play();
    }

  private:
    bool load(const QByteArray& wave) {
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

    QByteArray loaded_;
    std::unique_ptr<QTemporaryFile> file_;
    std::unique_ptr<QSoundEffect> effect_;
};

extern "C" {

Q_DECL_EXPORT SortiecraftSoundPlayer* sortiecraft_sound_create() {
    return new SortiecraftSoundPlayer;
}

Q_DECL_EXPORT void sortiecraft_sound_play(SortiecraftSoundPlayer* player, const std::uint8_t* wave,
                                          std::size_t size) {
    player->play(QByteArray(reinterpret_cast<const char*>(wave), static_cast<qsizetype>(size)));
}

Q_DECL_EXPORT void sortiecraft_sound_destroy(SortiecraftSoundPlayer* player) {
    delete player;
}
}

// The program calls these through the pointer types it was built with; a signature changed on
// one side only must fail here rather than misbehave at run time.
static_assert(std::is_same_v<decltype(&sortiecraft_sound_create), SortiecraftSoundCreate>);
static_assert(std::is_same_v<decltype(&sortiecraft_sound_play), SortiecraftSoundPlay>);
static_assert(std::is_same_v<decltype(&sortiecraft_sound_destroy), SortiecraftSoundDestroy>);
