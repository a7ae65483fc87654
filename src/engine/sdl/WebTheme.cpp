/*
 * Hands the page script a colour as whole numbers and asks it for the dark preference, both
 * through Module.sudokuPage, which must exist before either call.
 */
#include "engine/sdl/WebTheme.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl::WebTheme {

namespace {

EM_JS(void, PageColor, (int red, int green, int blue), { Module['sudokuPage'].setColor(red, green, blue); });
EM_JS(int, PagePrefersDark, (), { return Module['sudokuPage'].prefersDark() ? 1 : 0; });

// Clamped before scaling: 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
int Byte(float channel)
{
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void ShowPageColor(Color color)
{
    PageColor(Byte(color.r), Byte(color.g), Byte(color.b));
}

bool SystemPrefersDark()
{
    return PagePrefersDark() != 0;
}

}  // namespace engine::sdl::WebTheme
