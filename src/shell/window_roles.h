// The colours of the shell's windows by the role they play, in the PC colours' names; the
// calculation screens add theirs in screens/calculation_windows.h.
#pragma once

#include "windows/window_description.h"

namespace vaprix::role {

// The screen beneath every window, and the drop shadow of the windows that have one.
inline constexpr uint8_t kScreen = Colours(Pc::kLightGrey, Pc::kBlue);
inline constexpr uint8_t kShadow = Colours(Pc::kDarkGrey, Pc::kBlack);

// The title screen's frame and blinking hint; the window itself is the screen's colour.
inline constexpr uint8_t kTitleFrame = Colours(Pc::kLightGrey, Pc::kRed);
inline constexpr uint8_t kTitleHint = Blinking(Pc::kLightGrey, Pc::kBlue);

// The header banner on rows 1 to 4.
inline constexpr uint8_t kBanner = Colours(Pc::kBrightWhite, Pc::kBlue);
inline constexpr uint8_t kBannerFrame = Colours(Pc::kLightGrey, Pc::kRed);

// The main menu and the help beside it. The highlight bar's background, bright white, sets the
// attribute's bit 7: on a PC in blink mode the bar blinks.
inline constexpr uint8_t kMenu = Colours(Pc::kBrightWhite, Pc::kBlue);
inline constexpr uint8_t kMenuFrame = Colours(Pc::kYellow, Pc::kGreen);
inline constexpr uint8_t kMenuTitle = Colours(Pc::kYellow, Pc::kBlue);
inline constexpr uint8_t kMenuHelp = Colours(Pc::kBlack, Pc::kGreen);
inline constexpr uint8_t kMenuBar = Colours(Pc::kBlue, Pc::kBrightWhite);
inline constexpr uint8_t kMenuLetter = Colours(Pc::kBrightWhite, Pc::kMagenta);
inline constexpr uint8_t kMenuUnavailable = Colours(Pc::kDarkGrey, Pc::kBlue);
inline constexpr uint8_t kMenuUnavailableMonochrome = Colours(Pc::kBlack, Pc::kBlack);

// The help windows of F1.
inline constexpr uint8_t kHelp = Colours(Pc::kBlack, Pc::kCyan);
inline constexpr uint8_t kHelpHint = Blinking(Pc::kBlack, Pc::kCyan);

// The F4 window about the maker.
inline constexpr uint8_t kAbout = Colours(Pc::kLightGrey, Pc::kRed);
inline constexpr uint8_t kAboutFrame = Colours(Pc::kBrightWhite, Pc::kRed);
inline constexpr uint8_t kAboutTitle = Colours(Pc::kBlack, Pc::kCyan);
inline constexpr uint8_t kAboutHint = Blinking(Pc::kBrightWhite, Pc::kRed);

// The quit dialog of F10.
inline constexpr uint8_t kQuit = Colours(Pc::kBrightWhite, Pc::kBlue);
inline constexpr uint8_t kQuitFrame = Colours(Pc::kLightGrey, Pc::kRed);

// The error window, where the menu's help window stands; it draws no shadow (its shadow
// attribute is plain 0).
inline constexpr uint8_t kError = Colours(Pc::kLightGrey, Pc::kRed);
inline constexpr uint8_t kErrorFrame = Colours(Pc::kBlack, Pc::kGreen);

}  // namespace vaprix::role
