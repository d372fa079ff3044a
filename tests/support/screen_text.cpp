// Screen comparison helpers for tests.
#include "support/screen_text.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "windows/cp437.h"
#include "windows/utf8.h"

namespace vaprix::testing {

std::string Utf8(uint8_t code) {
  return EncodeUtf8(Cp437ToUnicode(code));
}

std::string Text(const Screen& screen, int row, int fromCol, int toCol) {
  std::string text;
  for (int col = fromCol; col <= toCol && col <= Screen::kCols; ++col)
    text += Utf8(screen.At(row, col).ch);
  return text;
}

std::string CentredText(const Screen& screen, int row, int fromCol, int toCol) {
  const std::string text = Text(screen, row, fromCol, toCol);
  const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  if (first == std::string::npos) return "";
  const size_t left = first, right = text.size() - 1 - last;
  if (left != right && left != right + 1)
    return "not centred: margins " + std::to_string(left) + " and " + std::to_string(right);
  return text.substr(first, last - first + 1);
}

std::string DumpScreen(const Screen& screen) {
  std::ostringstream out;
  out << "     ";
  for (int col = 1; col <= Screen::kCols; ++col) out << (col % 10);
  out << "\n";
  for (int row = 1; row <= Screen::kRows; ++row) {
    char label[8];
    std::snprintf(label, sizeof label, "%2d | ", row);
    out << label << Text(screen, row) << "|\n";
  }
  out << "cursor " << screen.cursorRow << "," << screen.cursorCol
      << (screen.cursorVisible ? " shown" : " hidden") << "\n";
  return out.str();
}

namespace {

// Splits a UTF-8 line into one text per character.
std::vector<std::string> Characters(std::string_view line) {
  std::vector<std::string> chars;
  for (size_t i = 0; i < line.size();) {
    unsigned char lead = static_cast<unsigned char>(line[i]);
    size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    chars.emplace_back(line.substr(i, len));
    i += len;
  }
  return chars;
}

}  // namespace

::testing::AssertionResult RowsAre(const Screen& screen, int firstRow, std::string_view block) {
  return RowsAre(screen, firstRow, 1, block);
}

::testing::AssertionResult RowsAre(const Screen& screen, int firstRow, int firstCol,
                                   std::string_view block) {
  if (!block.empty() && block.front() == '\n') block.remove_prefix(1);
  int row = firstRow;
  std::ostringstream problems;
  while (!block.empty()) {
    size_t end = block.find('\n');
    std::string_view line = block.substr(0, end);
    std::vector<std::string> expected = Characters(line);
    for (size_t i = 0; i < expected.size(); ++i) {
      int col = firstCol + static_cast<int>(i);
      std::string actual = Screen::Inside(row, col) ? Utf8(screen.At(row, col).ch) : "";
      if (actual != expected[i]) {
        problems << "row " << row << " differs from column " << col << ":\n  expected: " << line
                 << "\n  actual:   "
                 << Text(screen, row, firstCol, firstCol + static_cast<int>(expected.size()) - 1)
                 << "\n";
        break;
      }
    }
    if (end == std::string_view::npos) break;
    block.remove_prefix(end + 1);
    ++row;
  }
  std::string report = problems.str();
  if (report.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << report << DumpScreen(screen);
}

::testing::AssertionResult AttrsAre(const Screen& screen, int row, int col, int height, int width,
                                    uint8_t attr) {
  for (int r = row; r < row + height; ++r)
    for (int c = col; c < col + width; ++c)
      if (screen.At(r, c).attr != attr) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "cell %d,%d has attribute 0x%02X, expected 0x%02X", r, c,
                      screen.At(r, c).attr, attr);
        return ::testing::AssertionFailure() << buf << "\n" << DumpScreen(screen);
      }
  return ::testing::AssertionSuccess();
}

}  // namespace vaprix::testing
