// The field editors: each reads keys for its field model and draws the model's cells at the
// field's place, in the edit colours while it is edited and in the normal ones afterwards.
#include "entry/field_editor.h"

#include <algorithm>

#include "entry/field_model.h"
#include "windows/console.h"
#include "windows/keys.h"

namespace vaprix {
namespace {

void EditColors(Screen& screen) {
  SetColor(screen, Pc::kBlue, Pc::kLightGrey);
  screen.border = 1;
}

void NormalColors(Screen& screen) {
  SetColor(screen, Pc::kLightGrey, Pc::kBlue);
  screen.border = 1;
}

void PrintAt(Screen& screen, int row, int col, std::string_view text) {
  Locate(screen, row, col);
  PrintText(screen, text);
}

bool IsDigit(const std::string& key) {
  return key.size() == 1 && key[0] >= '0' && key[0] <= '9';
}

// Which one-character keys a field takes as input: "R" decimal, "N" digits only, "C" any.
enum class FieldType { Decimal, Digits, Any };

struct FieldKey {
  bool exit = false;
  std::string key;  // the key as used: the second character of an extended key
};

// Reads keys until one is an exit key or input the field takes; every other key is dropped.
FieldKey ReadFieldKey(EntryIo io, std::string_view exitKeys, FieldType type, bool refusePoint) {
  for (;;) {
    // A hot-key handler may open and close windows inside the read; the field keeps its own
    // cursor and colour across it.
    int row = io.screen.cursorRow, col = io.screen.cursorCol;
    io.screen.cursorVisible = true;
    std::string key = io.keys.ReadKey();
    Locate(io.screen, row, col);
    EditColors(io.screen);
    if (IsClick(key)) {
      if (InSet(std::string(1, scan::kClick), exitKeys)) return {true, key};
      continue;
    }
    // The whole key text is upper-cased, so Alt+F1 ("h") and Alt+F9 ("p") act as Up and Down.
    for (char& ch : key) ch = UpperCase(ch);
    if (IsExtended(key)) {
      std::string used = key.substr(1);
      if (InSet(used, exitKeys)) return {true, used};
      continue;
    }
    if (key.size() != 1) continue;
    if ((key == KeyEsc || key == KeyEnter) && InSet(key, exitKeys)) return {true, key};
    bool taken = false;
    switch (type) {
      case FieldType::Decimal:
        taken = IsDigit(key) || key == KeyBackspace || (key == "." && !refusePoint);
        break;
      case FieldType::Digits:
        taken = IsDigit(key) || key == KeyBackspace;
        break;
      case FieldType::Any:
        taken = true;
        break;
    }
    if (taken) return {false, key};
  }
}

// Blanks cells col .. col + count - 1 in the normal colours, keeping the current colour.
void BlankNormal(Screen& screen, int row, int col, int count) {
  if (count <= 0) return;
  const uint8_t attr = screen.attr;
  NormalColors(screen);
  PrintAt(screen, row, col, std::string(static_cast<size_t>(count), ' '));
  screen.attr = attr;
}

}  // namespace

int16_t InSet(std::string_view ch, std::string_view set) {
  return ch.size() == 1 && set.find(ch[0]) != std::string_view::npos ? 1 : 0;
}

void InputNumber(EntryIo io, std::string_view exitKeys, int width, int col, int row, double& value,
                 std::string& key) {
  Screen& screen = io.screen;
  EditColors(screen);
  NumberFieldModel field(width, value);
  // A value too wide for the field covers cells past it until the first editing key; the end
  // of the edit blanks all that was covered.
  int covered = std::max(width, static_cast<int>(field.Cells().size()));
  PrintAt(screen, row, col, field.Cells());
  Locate(screen, row, col + field.CursorOffset());
  for (;;) {
    const FieldKey in = ReadFieldKey(io, exitKeys, FieldType::Decimal, field.InDecimals());
    if (in.exit) {
      key = in.key;
      break;
    }
    field.Apply(in.key[0]);
    const int cells = static_cast<int>(field.Cells().size());
    PrintAt(screen, row, col, field.Cells());
    if (covered > std::max(width, cells)) {
      BlankNormal(screen, row, col + cells, covered - cells);
      covered = std::max(width, cells);
    }
    Locate(screen, row, col + field.CursorOffset());
  }

  value = field.Value(value);
  NormalColors(screen);
  const int cursorRow = screen.cursorRow, cursorCol = screen.cursorCol;
  BlankNormal(screen, row, col, covered);
  PrintAt(screen, row, col, ShownNumber(width, value));
  Locate(screen, cursorRow, cursorCol);
  screen.cursorVisible = false;
}

void ShowNumberField(Screen& screen, int row, int col, int width, double value) {
  const CursorState before = screen.Cursor();
  NormalColors(screen);
  PrintAt(screen, row, col, ShownNumber(width, value));
  screen.RestoreCursor(before);
}

void InputText(EntryIo io, std::string_view exitKeys, int width, int col, int row,
               std::string_view picture, std::string& text, std::string& key, bool digitsOnly) {
  Screen& screen = io.screen;
  EditColors(screen);
  TextFieldModel field(width, picture, text);
  PrintAt(screen, row, col, field.Cells());
  Locate(screen, row, col + field.CursorOffset());
  for (;;) {
    const FieldKey in =
        ReadFieldKey(io, exitKeys, digitsOnly ? FieldType::Digits : FieldType::Any, false);
    if (in.exit) {
      key = in.key;
      break;
    }
    if (!field.Apply(in.key[0])) {
      Beep(screen);  // the field is full
      continue;
    }
    PrintAt(screen, row, col, field.Cells());
    Locate(screen, row, col + field.CursorOffset());
  }

  text = field.Text();
  NormalColors(screen);
  const int cursorRow = screen.cursorRow, cursorCol = screen.cursorCol;
  PrintAt(screen, row, col, ShownText(width, picture, text));
  Locate(screen, cursorRow, cursorCol);
  screen.cursorVisible = false;
}

}  // namespace vaprix
