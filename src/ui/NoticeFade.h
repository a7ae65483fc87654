#pragma once

#include <algorithm>

namespace ui {

// A notice's opacity `shownFor` seconds after it came up: fades in, holds, and fades out by
// `shownSeconds`.
inline float NoticeFade(float shownFor, float shownSeconds, float fadeSeconds)
{
    return std::clamp(std::min(shownFor, shownSeconds - shownFor) / fadeSeconds, 0.0f, 1.0f);
}

}  // namespace ui
