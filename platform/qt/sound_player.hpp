#pragma once

#include <QByteArray>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <cstdint>
#include <memory>
#include <span>

namespace sortiecraft::qt {

// Plays a WAVE file held in memory. Qt plays sounds from files, so the bytes go to a temporary
// file once and are played from there as often as asked. Without an audio device the effect
// reports an error and stays silent; nothing here waits for it.
class SoundPlayer {
  public:
    void play(std::span<const std::uint8_t> wave);

  private:
    bool load(const QByteArray& wave);

    QByteArray loaded_;
    std::unique_ptr<QTemporaryFile> file_;
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace sortiecraft::qt
