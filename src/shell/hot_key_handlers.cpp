// The function-key handlers and the label line.
#include "shell/hot_key_handlers.h"

#include "shell/key_service.h"
#include "shell/program_end.h"
#include "shell/startup.h"
#include "windows/console.h"
#include "windows/keys.h"

namespace vaprix {

namespace {

constexpr int kLabelRow = 25;
constexpr int kSlotWidth = 8;
constexpr int kLabelWidth = 6;
constexpr size_t kReplyCapacity = 255;

// The current colour with foreground and background swapped, blink kept.
uint8_t Reverse(uint8_t attr) {
  return static_cast<uint8_t>((attr & 0x80) | ((attr & 0x0F) << 4) | ((attr >> 4) & 0x07));
}

const HotKey* KeyWithScan(const ShellState& s, char scanCode) {
  for (const HotKey& hot : s.hotKeys.keys)
    if (hot.handler && hot.scanCode == scanCode) return &hot;
  return nullptr;
}

// Reads the quit reply: typed characters echoed after the prompt, Backspace or Left removes the
// last one, Esc all of them, Enter ends. The echo stays inside the window: when the reply is
// longer than the room left of the frame, its end is shown.
std::string ReadReply(ShellState& s) {
  Screen& screen = s.windows.screen;
  const int row = screen.cursorRow, col = screen.cursorCol;
  const Window& w = s.windows.Top();
  const int room = w.col + w.width - 1 - col;  // cells between the prompt and the right frame
  std::string reply;
  auto echo = [&] {
    size_t shown = reply.size() > static_cast<size_t>(room) ? reply.size() - room : 0;
    std::string visible = reply.substr(shown);
    visible.resize(static_cast<size_t>(room), ' ');
    s.windows.PrintAt(row, col, visible, w.attr);
    screen.cursorRow = row;
    screen.cursorCol = col + static_cast<int>(reply.size() - shown);
  };
  for (;;) {
    screen.cursorVisible = true;
    std::string key = ReadKeyUnserved(s);
    if (key == KeyEnter) break;
    if (key == KeyEsc) {
      reply.clear();
    } else if (key == KeyBackspace || key == ExtendedKey(scan::kLeft)) {
      if (!reply.empty()) reply.pop_back();
    } else if (key.size() == 1 && static_cast<uint8_t>(key[0]) >= 32 &&
               reply.size() < kReplyCapacity) {
      reply += key;
    }
    echo();
  }
  screen.cursorVisible = false;
  return reply;
}

}  // namespace

void SetupFunctionKeys(ShellState& s) {
  SetColor(s.windows.screen, 7, 1);
  s.windows.screen.border = 1;
  s.hotKeys.keys[0] = HotKey{scan::kF1, "HELP", &HelpKeyHandler, true, false, false};
  s.hotKeys.keys[1] = HotKey{scan::kF4, "QUEN", &AboutKeyHandler, true, false, false};
  s.hotKeys.keys[2] = HotKey{scan::kF10, "QUIT", &QuitKeyHandler, true, false, false};
  ShellState* state = &s;
  s.steps.serveHotKeys = [state] { PollAndServeHotKeys(*state); };
}

void ShowLabelLine(ShellState& s) {
  Screen& screen = s.windows.screen;
  const uint8_t normal = screen.attr, reverse = Reverse(screen.attr);
  static constexpr char kFunctionKeys[] = {scan::kF1, scan::kF2, scan::kF3, scan::kF4, scan::kF5,
                                           scan::kF6, scan::kF7, scan::kF8, scan::kF9, scan::kF10};
  for (int k = 1; k <= 10; ++k) {
    int col = kSlotWidth * (k - 1) + 1;
    screen.Put(kLabelRow, col, static_cast<uint8_t>('0' + k % 10), normal);
    const HotKey* hot = KeyWithScan(s, kFunctionKeys[k - 1]);
    std::string label = hot ? hot->label.substr(0, kLabelWidth) : "";
    for (int i = 0; i < kLabelWidth; ++i) {
      bool used = i < static_cast<int>(label.size());
      screen.Put(kLabelRow, col + 1 + i, used ? static_cast<uint8_t>(label[i]) : ' ',
                 used ? reverse : normal);
    }
    if (k < 10) screen.Put(kLabelRow, col + 1 + kLabelWidth, ' ', normal);
  }
  s.hotKeys.labelLineShown = true;
}

std::string LabelledKeyAt(const ShellState& s, int row, int col) {
  if (!s.hotKeys.labelLineShown || row != kLabelRow || col < 1) return "";
  const int slot = (col - 1) / kSlotWidth;  // the digit and the six label columns
  if (slot >= 10 || (col - 1) % kSlotWidth > kLabelWidth) return "";
  const char scanCode = static_cast<char>(scan::kF1 + slot);
  const HotKey* hot = KeyWithScan(s, scanCode);
  return hot && !hot->label.empty() ? ExtendedKey(scanCode) : "";
}

void BlankLabelLine(ShellState& s) {
  Screen& screen = s.windows.screen;
  for (int col = 1; col <= Screen::kCols; ++col) screen.Put(kLabelRow, col, ' ', screen.attr);
  s.hotKeys.labelLineShown = false;
}

void HelpKeyHandler(ShellState& s) {
  WindowKit& kit = s.windows;
  if (s.helpContext == 1) {
    kit.OpenWindow(7, 10, 15, 60, MakeAttr(0, 3), MakeAttr(0, 3), 2, MakeAttr(8, 0), 5, 0);
    kit.WindowTitle(2, MakeAttr(0, 3), " Main Menu Help Screen ");
    kit.WindowTitle(5, MakeAttr(16, 3), " Hit Any Key to Continue ");
    kit.WindowPrint(1, 2, "Use the [UP-ARROW], [DOWN-ARROW] and the [CR] keys to");
    kit.WindowPrint(2, 2, "move between entry fields.  After all entries are");
    kit.WindowPrint(3, 2, "complete and correct, press [ESC] to continue to next");
    kit.WindowPrint(4, 2, "Input Screen or on to Results Screens.  Most entry");
    kit.WindowPrint(5, 2, "fields have default values.");
    kit.WindowPrint(9, 4, "'*' denotes Default value or entry.");
    kit.WindowPrint(10, 4, "Press [F1] for help.");
    kit.WindowPrint(11, 4, "Press [F4] for information about Quen Engineering.");
    kit.WindowPrint(13, 4, "Press [F10] to exit program.");
  } else {
    kit.OpenWindow(5, 15, 10, 50, MakeAttr(0, 3), MakeAttr(0, 3), 2, MakeAttr(8, 0), 1, 1);
    kit.WindowTitle(2, MakeAttr(0, 3), " Help Screen ");
    kit.PrintCentered(1, "No furthur help is available.");
    kit.WindowTitle(5, MakeAttr(0, 3), " Hit Any Key to Continue ");
  }
  WaitKey(s);
  kit.CloseWindow();
}

void AboutKeyHandler(ShellState& s) {
  WindowKit& kit = s.windows;
  kit.OpenWindow(5, 10, 17, 60, MakeAttr(7, 4), MakeAttr(15, 4), 2, MakeAttr(8, 0), 1, 1);
  kit.WindowTitle(2, MakeAttr(0, 3), " QUEN ENGINEERING ");
  kit.WindowTitle(5, MakeAttr(31, 4), " Press Any Key to Continue ");
  // Quen Engineering is the program's fictional maker; rows 4, 8 and 13 stay empty.
  static constexpr std::pair<int, const char*> kLines[] = {
      {1, "Quen Engineering"},
      {2, "Engineering software for the steam plant"},
      {3, "(a fictional company)"},
      {5, "VAPRIX  Version 1.0"},
      {6, "Steam Properties and Related Calculations"},
      {7, "US units: psia, F, ft3/lb, BTU/lb"},
      {9, "Saturated and superheated steam properties,"},
      {10, "expansion turbine performance and"},
      {11, "project information, kept in memory only."},
      {12, "Nothing is read from or written to a file."},
      {14, "1200 Condenser Lane, Steamboat Falls"},
      {15, "Telephone 555-0142"},
  };
  for (const auto& [row, text] : kLines) kit.PrintCentered(row, text);
  WaitKey(s);
  kit.CloseWindow();
}

std::string QuitReply(const std::string& typed) {
  size_t start = typed.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  std::string reply = typed.substr(start);
  return reply.substr(0, reply.find(','));
}

void QuitKeyHandler(ShellState& s) {
  WindowKit& kit = s.windows;
  kit.OpenWindow(18, 15, 4, 50, MakeAttr(15, 1), MakeAttr(7, 4), 3, MakeAttr(8, 0), 0, 0);
  kit.PrintCentered(1, "Enter 'X' to EXIT program, or ");
  kit.PrintCentered(2, "anything else to continue.");
  kit.WindowLocate(2, 40);
  PrintText(kit.screen, "? ");
  std::string reply = QuitReply(ReadReply(s));
  if (reply == "X" || reply == "x") {
    kit.CloseWindow();
    ClearRows(kit.screen);
    throw ProgramExit{0};
  }
  RestartProgram(s);
}

}  // namespace vaprix
