/*
 * Turns strings into coverage masks with SDL2_ttf and blends them onto a canvas. Drawing and
 * measuring share EntryFor, which finds a mask under the string KeyFor builds, or rasterises one
 * with a font from FontFor and keeps it. Two caches are bounded in different ways: FontFor closes
 * the least recently used font when its table is full, while EndFrame, meant to be called once per
 * frame, drops unused masks when there are too many. Apart from FontFileProblem, SDL2_ttf must
 * already be started when text is rasterised, and the painter must be destroyed before it is shut
 * down.
 */
#include "engine/sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "engine/Files.h"

using namespace core;

namespace engine::sdl {

namespace {

constexpr std::size_t kMaxOpenFonts = 24;
// Past this many cached texts, those not drawn in the last frame are dropped.
constexpr std::size_t kTextCacheBudget = 512;
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 1024;
// Any size serves to learn whether a file is a font at all.
constexpr int kProbePixelSize = 16;

// Far above any font the game uses (DejaVu Sans is under 1 MB, a large CJK font about 20 MB).
constexpr std::uintmax_t kMaxFontBytes = 64 * 1024 * 1024;

// Only a regular file of at most kMaxFontBytes: /dev/zero would grow without end, a FIFO
// would block the start. Empty when it cannot be read; `error` then says why.
// The reader takes the file in large reads into a buffer of its known size: a character at a
// time would cost a font's megabyte tens of millions of instructions at start-up.
std::vector<char> ReadFontFile(const std::string& path, std::string* error = nullptr)
{
    const Files::ReadOutcome read = Files::ReadRegularFile(path, kMaxFontBytes);
    if (!read) {
        if (error != nullptr)
            *error = read.error;
        return {};
    }
    if (read.text.empty() && error != nullptr)
        *error = "the file is empty";
    return {read.text.begin(), read.text.end()};
}

int AlignFlag(float alignX)
{
    if (alignX < 0.25F)
        return TTF_WRAPPED_ALIGN_LEFT;
    if (alignX > 0.75F)
        return TTF_WRAPPED_ALIGN_RIGHT;
    return TTF_WRAPPED_ALIGN_CENTER;
}

// The alpha channel of SDL2_ttf's blended (ARGB8888) rasterisation.
AlphaMask MaskOf(SDL_Surface* surface)
{
    // The mask is packed with no gaps between rows, while the surface's rows are pitch bytes
    // apart, so each row's start is worked out separately for source and target.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    const auto* base = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(base + y * surface->pitch);
        std::uint8_t* out = coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w);
        for (int x = 0; x < surface->w; ++x) out[x] = static_cast<std::uint8_t>(row[x] >> 24U);
    }
    SDL_UnlockSurface(surface);
    return AlphaMask(surface->w, surface->h, std::move(coverage));
}

}  // namespace

TextPainter::TextPainter(const FontFiles& files)
    : regularData(ReadFontFile(files.regular)), boldData(ReadFontFile(files.bold))
{
    if (regularData.empty()) {
        error = "Cannot read font " + files.regular;
        return;
    }
    if (boldData.empty()) {
        Log::Warning("[TextPainter] Cannot read bold font {0}; using regular", files.bold);
    }
}

std::string TextPainter::FontFileProblem(const std::string& path)
{
    std::string error;
    const std::vector<char> data = ReadFontFile(path, &error);
    if (data.empty())
        return "cannot read the font: " + error;
    // SDL_ttf counts its initialisations, so this works before and during a session.
    if (TTF_Init() != 0)
        return std::string("TTF_Init: ") + TTF_GetError();
    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    // The 1 hands the stream to SDL_ttf, which closes it even when opening fails. The font goes on
    // reading from data, so it is closed before this function returns.
    TTF_Font* font = TTF_OpenFontRW(stream, 1, kProbePixelSize);
    std::string problem;
    if (font == nullptr) {
        problem = std::string("not a font file (") + TTF_GetError() + ")";
    } else {
        TTF_CloseFont(font);
    }
    TTF_Quit();
    return problem;
}

TextPainter::~TextPainter()
{
    // This runs before the members are destroyed, so the font bytes that the open fonts read from
    // are still there.
    for (auto& [key, open] : fonts) TTF_CloseFont(open.font);
}

// One pass both drops masks and clears the marks for the next frame. The budget is judged once,
// before anything is erased: of 600 masks with 40 used, 560 go, but 600 used masks all stay.
// Measure and Reach mark a mask as used just as drawing does.
void TextPainter::EndFrame()
{
    const bool overBudget = entries.size() > kTextCacheBudget;
    for (auto it = entries.begin(); it != entries.end();) {
        if (overBudget && !it->second.usedThisFrame) {
            it = entries.erase(it);
        } else {
            it->second.usedThisFrame = false;
            ++it;
        }
    }
}

TTF_Font* TextPainter::FontFor(int pixelSize, bool bold)
{
    if (!Ok())
        return nullptr;
    const bool useBold = bold && !boldData.empty();
    const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // Bold 32 is filed under -32 and regular 32 under 32; sizes start at 1, so the two never meet.
    // Without a bold file both weights share the regular entry.
    const int key = useBold ? -size : size;
    if (auto found = fonts.find(key); found != fonts.end()) {
        // Moves this size to the young end; splice keeps the list node, so the stored iterator
        // stays valid.
        fontAges.splice(fontAges.end(), fontAges, found->second.age);
        return found->second.font;
    }
    if (fonts.size() >= kMaxOpenFonts) {
        const int oldest = fontAges.front();
        TTF_CloseFont(fonts[oldest].font);
        fonts.erase(oldest);
        fontAges.pop_front();
    }
    const std::vector<char>& data = useBold ? boldData : regularData;
    // The stream reads this memory in place, so regularData and boldData must stay unchanged while
    // fonts are open.
    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    TTF_Font* font = TTF_OpenFontRW(stream, 1, size);
    if (font == nullptr) {
        Log::Error("[TextPainter] TTF_OpenFontRW({0}): {1}", size, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fontAges.push_back(key);
    fonts.emplace(key, OpenFont{font, std::prev(fontAges.end())});
    return font;
}

int TextPainter::LineHeight(int pixelSize, bool bold)
{
    TTF_Font* font = FontFor(pixelSize, bold);
    return font == nullptr ? 0 : TTF_FontLineSkip(font);
}

TextPainter::Size TextPainter::Measure(std::string_view text, int pixelSize, bool bold, int wrapWidth)
{
    // An empty text still takes up one line's height, with no width.
    if (text.empty())
        return Size{0, LineHeight(pixelSize, bold)};
    // Measuring through the cache: a label measured for layout and then drawn is
    // rasterised once.
    const Entry* entry = EntryFor(text, pixelSize, bold, wrapWidth, 0.0F);
    if (entry == nullptr)
        return Size{};
    return Size{entry->mask.Width(), entry->mask.Height()};
}

// Bold "Hi" at 32 pixels without wrapping gives "32b0|Hi". The text comes last, after the bar, so
// digits in it cannot be taken for a size or width.
std::string TextPainter::KeyFor(std::string_view text, int pixelSize, bool bold, int wrapWidth, float alignX)
{
    std::string key;
    key.reserve(text.size() + 24);
    key += std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    key += std::to_string(wrapWidth);
    // Alignment only changes the rasterisation of wrapped, multi-line text.
    if (wrapWidth > 0 || text.find('\n') != std::string_view::npos) {
        key += static_cast<char>('0' + AlignFlag(alignX));
    }
    key += '|';
    key += text;
    return key;
}

// The returned pointer survives later insertions, as unordered_map does not move its elements, but
// not an EndFrame that drops the entry. Null means no font or a failed rasterisation; failures are
// not cached, so the next call tries again.
const TextPainter::Entry* TextPainter::EntryFor(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                                                float alignX)
{
    const std::string key = KeyFor(text, pixelSize, bold, wrapWidth, alignX);
    if (auto found = entries.find(key); found != entries.end()) {
        found->second.usedThisFrame = true;
        return &found->second;
    }
    TTF_Font* font = FontFor(pixelSize, bold);
    if (font == nullptr)
        return nullptr;
    const std::string utf8(text);
    const SDL_Color white{255, 255, 255, 255};
    const bool multiLine = wrapWidth > 0 || utf8.find('\n') != std::string::npos;
    SDL_Surface* surface = nullptr;
    if (multiLine) {
        // Alignment is a setting of the font, which other texts share, so it is set before each
        // wrapped rendering.
        TTF_SetFontWrappedAlign(font, AlignFlag(alignX));
        surface =
            TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, static_cast<Uint32>(std::max(wrapWidth, 0)));
    } else {
        surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
    }
    if (surface == nullptr) {
        Log::Error("[TextPainter] Text \"{0}\": {1}", utf8, TTF_GetError());
        return nullptr;
    }
    Entry entry{MaskOf(surface), true};
    SDL_FreeSurface(surface);
    ++rasterised;
    return &entries.emplace(key, std::move(entry)).first->second;
}

// The spare room is split by the alignment: a mask 41 wide centred in a box at x 10, width 100,
// gives 10 + 59 * 0.5 = 39.5, rounded to 40. A mask larger than the box makes the spare room
// negative, so centred text sticks out equally on both sides.
std::pair<int, int> TextPainter::Place(const AlphaMask& mask, const Box& box, const TextPlacement& p)
{
    // Whole pixels keep glyph edges as crisp as they were rasterised.
    const float x = box.x + (box.width - static_cast<float>(mask.Width())) * p.alignX;
    const float y = box.y + (box.height - static_cast<float>(mask.Height())) * p.alignY;
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// Uses the same mask and Place as Draw, so the two agree to the pixel. It rasterises a text not
// yet cached, which a Draw with the same arguments then reuses.
PixelBox TextPainter::Reach(std::string_view text, int pixelSize, bool bold, const Box& box,
                            const TextPlacement& placement)
{
    if (text.empty() || pixelSize < kMinPixelSize)
        return PixelBox{};
    const Entry* entry = EntryFor(text, pixelSize, bold, placement.wrapWidth, placement.alignX);
    if (entry == nullptr)
        return PixelBox{};
    const auto [x, y] = Place(entry->mask, box, placement);
    return PixelBox{x, y, x + entry->mask.Width(), y + entry->mask.Height()};
}

void TextPainter::Draw(PixelCanvas& canvas, std::string_view text, int pixelSize, bool bold, const Box& box,
                       const TextPlacement& placement, Rgba colour)
{
    // Leaving before EntryFor means invisible text is neither rasterised nor marked as used.
    if (text.empty() || colour.a == 0 || pixelSize < kMinPixelSize)
        return;
    const Entry* entry = EntryFor(text, pixelSize, bold, placement.wrapWidth, placement.alignX);
    if (entry == nullptr)
        return;
    const auto [x, y] = Place(entry->mask, box, placement);
    canvas.Blend(entry->mask, x, y, colour);
}

void TextPainter::DrawRotated(PixelCanvas& canvas, std::string_view text, int pixelSize, bool bold, const Box& box,
                              const TextPlacement& placement, Rgba colour, double angleDegrees)
{
    if (text.empty() || colour.a == 0 || pixelSize < kMinPixelSize)
        return;
    const Entry* entry = EntryFor(text, pixelSize, bold, placement.wrapWidth, placement.alignX);
    if (entry == nullptr)
        return;
    const auto [x, y] = Place(entry->mask, box, placement);
    // Turns the cached upright mask, so a changing angle needs no new rasterisation. The pivot is
    // the box's centre, so text aligned to one side swings around it.
    canvas.BlendRotated(entry->mask, static_cast<float>(x), static_cast<float>(y),
                        static_cast<float>(entry->mask.Width()), static_cast<float>(entry->mask.Height()), colour,
                        angleDegrees, box.x + box.width * 0.5F, box.y + box.height * 0.5F);
}

}  // namespace engine::sdl
