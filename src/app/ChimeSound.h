#pragma once

#include "engine/PcmBuffer.h"

namespace app {

// A short two-note chime (a fifth, bell-like decay), synthesised so the showcase needs no
// sound file.
engine::PcmBuffer MakeChimeSound();

}  // namespace app
