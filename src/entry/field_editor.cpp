// The decimal field, typed like a calculator display, and the text field, typed at its end.
#include "entry/field_editor.h"

#include <algorithm>
#include <charconv>

#include "entry/print_picture.h"
#include "windows/console.h"
#include "windows/keys.h"

namespace vaprix {
namespace {

void EditColors(Screen& screen) {
  SetColor(screen, 1, 7);
  screen.border = 1;
}

void NormalColors(Screen& screen) {
  SetColor(screen, 7, 1);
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
    for (char& ch : key)
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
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

// The integer and decimal digits a value starts its edit with: its number text without the sign,
// cut after two decimals. A value below 1 has no integer digits; one written with an exponent
// (never typed into a field) starts empty.
void SplitValue(double value, std::string& intDigits, std::string& decDigits) {
  intDigits.clear();
  decDigits.clear();
  if (value == 0) return;
  std::string text = NumberText(value).substr(1);
  if (text.find_first_not_of("0123456789.") != std::string::npos) {
    decDigits = "00";
    return;
  }
  size_t point = text.find('.');
  if (point == std::string::npos) {
    intDigits = text;
    decDigits = "00";
    return;
  }
  intDigits = text.substr(0, point);
  decDigits = text.substr(point + 1, 2);
}

double ReadDigits(const std::string& intDigits, const std::string& decDigits) {
  std::string text =
      (intDigits.empty() ? "0" : intDigits) + "." + (decDigits.empty() ? "0" : decDigits);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string FieldPicture(int width) {
  return std::string(width > 3 ? width - 3 : 0, '#') + ".##";
}

// The value as a decimal field shows it: zero as blanks, anything else with the field's picture.
void DrawValue(Screen& screen, int row, int col, int width, double value, bool zeroShowsPoint) {
  if (value != 0)
    PrintAt(screen, row, col, FormatPicture(value, FieldPicture(width)));
  else if (zeroShowsPoint)
    PrintAt(screen, row, col, std::string(width > 3 ? width - 3 : 0, ' ') + ".00");
}

}  // namespace

int16_t InSet(std::string_view ch, std::string_view set) {
  return ch.size() == 1 && set.find(ch[0]) != std::string_view::npos ? 1 : 0;
}

void InputNumber(EntryIo io, std::string_view exitKeys, int width, int col, int row, double& value,
                 std::string& key) {
  Screen& screen = io.screen;
  EditColors(screen);
  std::string intDigits, decDigits;
  SplitValue(value, intDigits, decDigits);
  const size_t intPlaces = width > 3 ? width - 3 : 0;
  const int pointCol = col + width - 3;
  DrawValue(screen, row, col, width, value, true);
  Locate(screen, row, pointCol);

  bool changed = false;
  bool decimalMode = false;
  int current = pointCol - static_cast<int>(intDigits.size());
  int typed = 0;  // decimals typed since the last "."
  for (;;) {
    FieldKey in = ReadFieldKey(io, exitKeys, FieldType::Decimal, decimalMode);
    if (in.exit) {
      key = in.key;
      break;
    }
    changed = true;
    if (!decimalMode) {
      if (in.key == ".") {
        decimalMode = true;
        typed = 0;
        current = pointCol + 1;
        Locate(screen, row, current);
      } else if (in.key == KeyBackspace && !intDigits.empty()) {
        PrintAt(screen, row, current, " ");
        ++current;
        intDigits.pop_back();
        PrintAt(screen, row, current, intDigits);
        Locate(screen, row, pointCol);
      } else if (IsDigit(in.key) && intDigits.size() < intPlaces) {
        intDigits += in.key;
        --current;
        PrintAt(screen, row, current, intDigits);
        Locate(screen, row, pointCol);
      }
    } else if (in.key == KeyBackspace) {
      if (typed == 0) {
        decimalMode = false;
        Locate(screen, row, pointCol);
        current = pointCol - static_cast<int>(intDigits.size());
      } else {
        --current;
        --typed;
        decDigits.resize(std::min(decDigits.size(), static_cast<size_t>(typed)));
        PrintAt(screen, row, current, "0");
        Locate(screen, row, current);
      }
    } else if (typed < 2) {
      ++typed;
      if (decDigits.size() >= static_cast<size_t>(typed))
        decDigits[typed - 1] = in.key[0];
      else
        decDigits += in.key;
      PrintAt(screen, row, current, in.key);
      if (typed == 2) Locate(screen, row, current);
      ++current;
    }
  }

  if (changed) value = ReadDigits(intDigits, decDigits);
  NormalColors(screen);
  int cursorRow = screen.cursorRow, cursorCol = screen.cursorCol;
  PrintAt(screen, row, col, std::string(width > 0 ? width : 0, ' '));
  DrawValue(screen, row, col, width, value, false);
  Locate(screen, cursorRow, cursorCol);
  screen.cursorVisible = false;
}

void InputText(EntryIo io, std::string_view exitKeys, int width, int col, int row,
               std::string_view picture, std::string& text, std::string& key, bool digitsOnly) {
  Screen& screen = io.screen;
  EditColors(screen);
  // The field has width cells; a picture shorter than that is widened with input cells.
  std::string cells(picture.substr(0, width > 0 ? width : 0));
  cells.resize(width > 0 ? width : 0, '#');
  auto fixedAt = [&](int column) {
    int i = column - col;
    return i >= 0 && i < static_cast<int>(cells.size()) && cells[i] != '#';
  };
  size_t capacity = 0;
  for (char ch : cells) capacity += ch == '#';

  std::string edited = text;
  int cursor = col + static_cast<int>(cells.size());  // past the field when the text fills it
  size_t next = 0;
  Locate(screen, row, col);
  for (size_t i = 0; i < cells.size(); ++i) {
    char shown = cells[i];
    if (shown == '#') {
      if (next == edited.size() && cursor == col + static_cast<int>(cells.size()))
        cursor = col + static_cast<int>(i);
      shown = next < edited.size() ? edited[next] : ' ';
      ++next;
    }
    PrintText(screen, std::string_view(&shown, 1));
  }
  Locate(screen, row, cursor);

  for (;;) {
    FieldKey in =
        ReadFieldKey(io, exitKeys, digitsOnly ? FieldType::Digits : FieldType::Any, false);
    if (in.exit) {
      key = in.key;
      break;
    }
    if (in.key == KeyBackspace) {
      if (edited.empty()) continue;
      edited.pop_back();
      while (fixedAt(cursor - 1)) --cursor;
      --cursor;
      PrintAt(screen, row, cursor, " ");
      Locate(screen, row, cursor);
    } else if (edited.size() < capacity) {
      while (fixedAt(cursor)) ++cursor;
      edited += in.key;
      PrintAt(screen, row, cursor, in.key);
      ++cursor;
    } else {
      Beep(screen);
    }
  }

  text = edited;
  NormalColors(screen);
  int cursorRow = screen.cursorRow, cursorCol = screen.cursorCol;
  Locate(screen, row, col);
  next = 0;
  for (char cell : cells) {
    char shown = cell;
    if (cell == '#')
      shown = next < text.size() ? text[next++] : ' ';
    else if (text.empty())
      shown = ' ';
    PrintText(screen, std::string_view(&shown, 1));
  }
  Locate(screen, cursorRow, cursorCol);
  screen.cursorVisible = false;
}

}  // namespace vaprix
