// The shared parts of the calculation screens' windows.
#include "screens/calculation_windows.h"

#include <algorithm>

#include "entry/print_picture.h"
#include "windows/console.h"

namespace vaprix {

void OpenCalculationWindow(WindowKit& kit, int row, int col, int height, int width,
                           uint8_t shadowAttr) {
  kit.OpenWindow(row, col, height, width, MakeAttr(7, 1), MakeAttr(7, 2), 2, shadowAttr, 0, 0);
}

void PrintResult(Screen& screen, int row, int col, double value, std::string_view picture,
                 bool computed) {
  if (computed) {
    PrintPictureLine(screen, row, col, value, picture);
    return;
  }
  Locate(screen, row, col);
  PrintLine(screen, std::string(picture.size(), '-'));
}

void ShowWarning(WindowKit& kit, const std::string& line) {
  if (line.empty() || kit.Level() == 0) return;
  const Window& w = kit.Top();
  // Never over the frame, however long the line.
  const std::string shown = line.substr(0, static_cast<size_t>(std::max(w.width - 2, 0)));
  const int col = w.col + w.width / 2 - static_cast<int>(shown.size()) / 2;
  kit.PrintAt(kWarningRow, col, shown, kWarningAttr);
}

}  // namespace vaprix
