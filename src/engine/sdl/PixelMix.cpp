#include "engine/sdl/PixelMix.h"

#include <cstddef>
#include <cstring>

namespace engine::sdl::pixel_mix {

namespace {

#if defined(__GNUC__)
// GCC's and Clang's vector extensions: SSE2 on x86-64, NEON on ARM, SIMD128 in a wasm build
// that enables it, plain scalar code elsewhere. The vectors stay inside one function: wider
// than 16 bytes, they would change the calling convention without AVX.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));
using Words4 = std::uint32_t __attribute__((vector_size(16)));

// Four pixels a step, all by one alpha: each byte times the inverse alpha in a 16-bit lane,
// rounded as MulDiv255 does, plus the source's share (the same for every pixel). Returns the
// pixels done.
int MixFours(std::uint32_t* pixels, int count, Rgba src, std::uint32_t alpha)
{
    const auto inverse = static_cast<std::uint16_t>(255U - alpha);
    const std::uint32_t share = PackChannels(MulDiv255(src.r, alpha), MulDiv255(src.g, alpha), MulDiv255(src.b, alpha));
    const Words4 shares = Words4{} + share;
    const Words4 opaque = Words4{} + kOpaque;
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Bytes16 bytes;
        std::memcpy(&bytes, pixels + i, sizeof bytes);
        Lanes16 t = __builtin_convertvector(bytes, Lanes16) * inverse + 128;
        t = (t + (t >> 8)) >> 8;
        const Bytes16 narrowed = __builtin_convertvector(t, Bytes16);
        Words4 out;
        std::memcpy(&out, &narrowed, sizeof out);
        out = (out + shares) | opaque;
        std::memcpy(pixels + i, &out, sizeof out);
    }
    return i;
}
#else
int MixFours(std::uint32_t*, int, Rgba, std::uint32_t)
{
    return 0;
}
#endif

}  // namespace

void MixSpan(std::uint32_t* pixels, int count, Rgba src, std::uint32_t alpha)
{
    const int done = MixFours(pixels, count, src, alpha);
    for (int i = done; i < count; ++i) pixels[i] = Mix(pixels[i], src, alpha);
}

void MixCoverage(std::uint32_t* pixels, const std::uint8_t* coverage, int step, int count, Rgba src)
{
    const bool opaque = src.a == 255;
    for (int i = 0; i < count; ++i) {
        std::uint32_t alpha = coverage[static_cast<std::ptrdiff_t>(i) * step];
        if (!opaque)
            alpha = MulDiv255(alpha, src.a);
        pixels[i] = Mix(pixels[i], src, alpha);
    }
}

}  // namespace engine::sdl::pixel_mix
