#include "platform/qt/sound_player.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtGlobal>

namespace sortiecraft::qt {

SoundPlayer::SoundPlayer() : SoundPlayer(QCoreApplication::applicationDirPath()) {}

SoundPlayer::SoundPlayer(QString moduleDirectory) : moduleDirectory_(std::move(moduleDirectory)) {}

SoundPlayer::~SoundPlayer() {
    // The module stays loaded; only the player, and with it the Qt objects it made, goes away,
    // which has to happen before the application object does.
    if (player_ != nullptr) {
        destroy_(player_);
    }
}

bool SoundPlayer::play(std::span<const std::uint8_t> wave) {
    if (player_ == nullptr && (triedToOpen_ || !open())) {
        return false;
    }
    play_(player_, wave.data(), wave.size());
    return true;
}

bool SoundPlayer::open() {
    triedToOpen_ = true;
    // QLibrary adds the platform's suffix to the name. Unloading is never asked for: the module's
    // code must stay mapped for as long as the player it made lives.
    QLibrary module(QDir(moduleDirectory_).filePath(QLatin1String(SOUND_MODULE_NAME)));
    if (!module.load()) {
        qWarning("The sound stays silent: %s", qUtf8Printable(module.errorString()));
        return false;
    }
    const QFunctionPointer createFunction = module.resolve(SOUND_CREATE_FUNCTION);
    const QFunctionPointer playFunction = module.resolve(SOUND_PLAY_FUNCTION);
    const QFunctionPointer destroyFunction = module.resolve(SOUND_DESTROY_FUNCTION);
    const char* missing = createFunction == nullptr    ? SOUND_CREATE_FUNCTION
                          : playFunction == nullptr    ? SOUND_PLAY_FUNCTION
                          : destroyFunction == nullptr ? SOUND_DESTROY_FUNCTION
                                                       : nullptr;
    if (missing != nullptr) {
        qWarning("The sound stays silent: %s has no function %s", qUtf8Printable(module.fileName()),
                 missing);
        return false;
    }
    play_ = reinterpret_cast<SortiecraftSoundPlay>(playFunction);
    destroy_ = reinterpret_cast<SortiecraftSoundDestroy>(destroyFunction);
    player_ = reinterpret_cast<SortiecraftSoundCreate>(createFunction)();
    return true;
}

} // namespace sortiecraft::qt
