// Colour tables: PC colours to terminal palette indices, and the monochrome rendering.
#include "terminal/colors.h"

#include <array>

namespace vaprix {

namespace {

// PC order is black, blue, green, cyan, red, magenta, brown, light grey; terminals count red
// before blue. Brown is the terminal's dark yellow.
constexpr std::array<int, 16> kPalette = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// Monochrome: a light grey background is shown reversed; on every other background the
// foreground decides. The same colour as its background stays invisible, as on a colour screen.
enum class Mono : uint8_t { kNormal, kBold, kDim };
constexpr std::array<bool, 8> kLightBackground = {false, false, false, false,
                                                  false, false, false, true};
constexpr std::array<Mono, 16> kForegroundOnDark = {
    Mono::kNormal, Mono::kNormal, Mono::kNormal, Mono::kNormal,  // black blue green cyan
    Mono::kNormal, Mono::kNormal, Mono::kNormal, Mono::kNormal,  // red magenta brown grey
    Mono::kDim,    Mono::kBold,   Mono::kBold,   Mono::kBold,    // dark grey, bright colours
    Mono::kBold,   Mono::kBold,   Mono::kBold,   Mono::kBold};
constexpr std::array<Mono, 16> kForegroundOnLight = {
    Mono::kNormal, Mono::kNormal, Mono::kNormal, Mono::kNormal, Mono::kNormal, Mono::kNormal,
    Mono::kNormal, Mono::kNormal, Mono::kNormal, Mono::kNormal, Mono::kNormal, Mono::kNormal,
    Mono::kNormal, Mono::kNormal, Mono::kNormal, Mono::kBold};  // bright white stands out

}  // namespace

int PaletteIndex(int pcColor) {
  return kPalette[pcColor & 15];
}

CellStyle StyleFor(uint8_t attr, ColorDepth depth) {
  const int fg = attr & 15;
  const int bg = (attr >> 4) & 7;
  CellStyle style;
  style.blink = (attr & 0x80) != 0;
  switch (depth) {
    case ColorDepth::kSixteen:
      style.fg = PaletteIndex(fg);
      style.bg = PaletteIndex(bg);
      break;
    case ColorDepth::kEight:
      style.fg = PaletteIndex(fg & 7);
      style.bg = PaletteIndex(bg);
      style.bold = fg >= 8;
      break;
    case ColorDepth::kMonochrome: {
      const bool light = kLightBackground[bg];
      const Mono look = light ? kForegroundOnLight[fg] : kForegroundOnDark[fg];
      style.reverse = light;
      style.bold = look == Mono::kBold;
      style.dim = look == Mono::kDim;
      style.hidden = fg == bg;
      break;
    }
  }
  return style;
}

ColorDepth DepthForColors(int colors) {
  if (colors >= 16) return ColorDepth::kSixteen;
  if (colors >= 8) return ColorDepth::kEight;
  return ColorDepth::kMonochrome;
}

}  // namespace vaprix
