#pragma once

#include "engine/Color.h"

namespace engine::sdl {

// The page's side of the game's theme (WebPage.js): the colours around the game and the
// browser's light or dark preference.
namespace WebTheme {

// The page's background and theme colour (the browser's bars), also kept for the next load
// so the page starts in it before the game runs.
void ShowPageColor(Color color);
// prefers-color-scheme: dark, as the browser tells it now.
bool SystemPrefersDark();

}  // namespace WebTheme

}  // namespace engine::sdl
