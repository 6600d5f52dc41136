#pragma once

#include "platform/qt/sound_module_abi.hpp"

#include <QString>
#include <cstdint>
#include <span>

namespace sortiecraft::qt {

// Plays a WAVE file held in memory through the sound module, which it opens at the first play
// and never unloads. Without the module the sound stays silent, and one warning says why.
class SoundPlayer {
  public:
    // Looks for the module beside the program.
    SoundPlayer();
    explicit SoundPlayer(QString moduleDirectory);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Whether the bytes reached the sound module; it plays them without waiting.
    bool play(std::span<const std::uint8_t> wave);

  private:
    bool open();

    QString moduleDirectory_;
    bool triedToOpen_ = false;
    SortiecraftSoundPlay play_ = nullptr;
    SortiecraftSoundDestroy destroy_ = nullptr;
    SortiecraftSoundPlayer* player_ = nullptr;
};

} // namespace sortiecraft::qt
