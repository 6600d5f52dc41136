#pragma once

#include <cstddef>
#include <cstdint>

// The functions the sound module exports. The program opens the module only when a sound first
// plays, so that Qt Multimedia and the many libraries it pulls in are not loaded at every start.
// Plain C functions on an opaque player keep the two sides from depending on one C++ class layout
// or name mangling; the program owns each player it creates and destroys it while Qt still runs.
extern "C" {

struct SortiecraftSoundPlayer;

using SortiecraftSoundCreate = SortiecraftSoundPlayer* (*)();
// Plays a whole WAVE file held in memory; a second call restarts the sound.
using SortiecraftSoundPlay = void (*)(SortiecraftSoundPlayer* player, const std::uint8_t* wave,
                                      std::size_t size);
using SortiecraftSoundDestroy = void (*)(SortiecraftSoundPlayer* player);
}

namespace sortiecraft::qt {

// The module's file name without the platform's prefix and suffix, and its exported functions.
inline constexpr char SOUND_MODULE_NAME[] = "sortiecraft-sound";
inline constexpr char SOUND_CREATE_FUNCTION[] = "sortiecraft_sound_create";
inline constexpr char SOUND_PLAY_FUNCTION[] = "sortiecraft_sound_play";
inline constexpr char SOUND_DESTROY_FUNCTION[] = "sortiecraft_sound_destroy";

} // namespace sortiecraft::qt
