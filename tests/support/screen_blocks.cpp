// Screen blocks: text and colour letters cell for cell, read and printed.
#include "support/screen_blocks.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

#include "support/screen_text.h"

namespace vaprix::testing {

namespace {

constexpr std::string_view kCursorMark = "\u2038";  // ‸, not a character of the code page
constexpr std::string_view kLineEnd = "\u23CE";     // ⏎
constexpr std::string_view kSpareLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

constexpr std::array<const char*, 16> kColourNames = {
    "black",     "blue",          "green",     "cyan",        "red",         "magenta",
    "brown",     "light grey",    "dark grey", "light blue",  "light green", "light cyan",
    "light red", "light magenta", "yellow",    "bright white"};

// Splits a UTF-8 line into one text per character.
std::vector<std::string> Characters(std::string_view line) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    chars.emplace_back(line.substr(i, len));
    i += len;
  }
  return chars;
}

std::vector<std::string_view> Lines(std::string_view block) {
  if (!block.empty() && block.front() == '\n') block.remove_prefix(1);
  std::vector<std::string_view> lines;
  if (block.empty()) return lines;
  for (;;) {
    const size_t end = block.find('\n');
    lines.push_back(block.substr(0, end));
    if (end == std::string_view::npos) break;
    block.remove_prefix(end + 1);
  }
  return lines;
}

// One expected text row: its characters, and the column offset of the cursor mark or -1.
struct TextRow {
  std::vector<std::string> cells;
  int cursor = -1;
};

TextRow ParseTextRow(std::string_view line) {
  TextRow row;
  bool keepBlanks = false;
  for (const std::string& ch : Characters(line)) {
    if (ch == kCursorMark) {
      row.cursor = static_cast<int>(row.cells.size());
    } else if (ch == kLineEnd) {
      keepBlanks = true;
      break;
    } else {
      row.cells.push_back(ch);
    }
  }
  if (!keepBlanks)
    while (!row.cells.empty() && row.cells.back() == " ") row.cells.pop_back();
  return row;
}

// The letters of a legend, with spare letters added for attributes it lacks as they are met.
class Letters {
 public:
  explicit Letters(const Legend& legend) : legend_(legend) {}

  char For(uint8_t attr) {
    for (const auto& [letter, a] : legend_)
      if (a == attr) return letter;
    for (char spare : kSpareLetters) {
      if (std::none_of(legend_.begin(), legend_.end(),
                       [&](const auto& entry) { return entry.first == spare; })) {
        legend_.emplace_back(spare, attr);
        return spare;
      }
    }
    return '?';
  }

  const Legend& legend() const { return legend_; }

 private:
  Legend legend_;
};

std::string LegendText(const Legend& legend) {
  std::ostringstream out;
  for (const auto& [letter, attr] : legend) {
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", attr);
    out << "  " << letter << ": " << AttrName(attr) << " (" << code << ")\n";
  }
  return out.str();
}

std::string TextLine(const Screen& screen, int row, int fromCol, int toCol) {
  std::string line;
  for (int col = fromCol; col <= toCol; ++col) {
    if (screen.cursorVisible && screen.cursorRow == row && screen.cursorCol == col)
      line += kCursorMark;
    line += Screen::Inside(row, col) ? Utf8(screen.At(row, col).ch) : "";
  }
  return line;
}

std::string ColourLine(const Screen& screen, int row, int fromCol, int toCol, Letters& letters) {
  std::string line;
  for (int col = fromCol; col <= toCol && Screen::Inside(row, col); ++col)
    line += letters.For(screen.At(row, col).attr);
  return line;
}

}  // namespace

std::string AttrName(uint8_t attr) {
  std::string name = (attr & 0x80) ? "blinking " : "";
  return name + kColourNames[attr & 15] + " on " + kColourNames[(attr >> 4) & 7];
}

::testing::AssertionResult ScreenShows(const Screen& screen, int firstRow, int firstCol,
                                       std::string_view text, std::string_view colours,
                                       const Legend& legend) {
  std::ostringstream problems;
  const std::vector<std::string_view> textLines = Lines(text);
  const std::vector<std::string_view> colourLines = Lines(colours);
  int width = 0;
  for (size_t i = 0; i < textLines.size(); ++i) {
    const int row = firstRow + static_cast<int>(i);
    const TextRow expected = ParseTextRow(textLines[i]);
    width = std::max(width, static_cast<int>(expected.cells.size()));
    for (size_t j = 0; j < expected.cells.size(); ++j) {
      const int col = firstCol + static_cast<int>(j);
      const std::string actual = Screen::Inside(row, col) ? Utf8(screen.At(row, col).ch) : "";
      if (actual != expected.cells[j]) {
        problems << "row " << row << ": text differs from column " << col << "\n";
        break;
      }
    }
    if (expected.cursor >= 0) {
      const int col = firstCol + expected.cursor;
      if (!screen.cursorVisible || screen.cursorRow != row || screen.cursorCol != col)
        problems << "the cursor is not shown at " << row << "," << col << "\n";
    }
  }
  for (size_t i = 0; i < colourLines.size(); ++i) {
    const int row = firstRow + static_cast<int>(i);
    width = std::max(width, static_cast<int>(colourLines[i].size()));
    for (size_t j = 0; j < colourLines[i].size(); ++j) {
      const char letter = colourLines[i][j];
      if (letter == ' ') continue;
      const auto entry = std::find_if(legend.begin(), legend.end(),
                                      [&](const auto& e) { return e.first == letter; });
      if (entry == legend.end()) {
        problems << "letter '" << letter << "' of row " << row << " is not in the legend\n";
        break;
      }
      const int col = firstCol + static_cast<int>(j);
      if (!Screen::Inside(row, col) || screen.At(row, col).attr != entry->second) {
        problems << "row " << row << ": colours differ from column " << col << "\n";
        break;
      }
    }
  }
  const std::string report = problems.str();
  if (report.empty()) return ::testing::AssertionSuccess();

  const int lastCol = firstCol + std::max(width, 1) - 1;
  const int rows = static_cast<int>(std::max(textLines.size(), colourLines.size()));
  Letters letters(legend);
  std::ostringstream shown;
  shown << report << "The screen from " << firstRow << "," << firstCol << " shows:\n";
  for (int r = 0; r < rows; ++r) shown << TextLine(screen, firstRow + r, firstCol, lastCol) << "\n";
  shown << "with the colours:\n";
  for (int r = 0; r < rows; ++r)
    shown << ColourLine(screen, firstRow + r, firstCol, lastCol, letters) << "\n";
  shown << LegendText(letters.legend());
  return ::testing::AssertionFailure() << shown.str();
}

std::string ScreenBlocks(const Screen& screen) {
  Letters letters({});
  std::ostringstream out;
  for (int row = 1; row <= Screen::kRows; ++row)
    out << TextLine(screen, row, 1, Screen::kCols) << "\n";
  out << "\n";
  for (int row = 1; row <= Screen::kRows; ++row)
    out << ColourLine(screen, row, 1, Screen::kCols, letters) << "\n";
  out << LegendText(letters.legend());
  out << "cursor " << screen.cursorRow << "," << screen.cursorCol
      << (screen.cursorVisible ? " shown" : " hidden") << "\n";
  return out.str();
}

::testing::AssertionResult SameScreen(const Screen& actual, const Screen& expected) {
  std::ostringstream rows;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int col = 1; col <= Screen::kCols; ++col) {
      if (!(actual.At(row, col) == expected.At(row, col))) {
        rows << " " << row;
        break;
      }
    }
  }
  const bool cursorSame = actual.cursorVisible == expected.cursorVisible &&
                          (!actual.cursorVisible || (actual.cursorRow == expected.cursorRow &&
                                                     actual.cursorCol == expected.cursorCol));
  if (rows.str().empty() && cursorSame) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "rows that differ:" << (rows.str().empty() ? " none (the cursor does)" : rows.str())
         << "\nThe screen shows:\n"
         << ScreenBlocks(actual) << "where it should show:\n"
         << ScreenBlocks(expected);
}

}  // namespace vaprix::testing
