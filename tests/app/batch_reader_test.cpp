// Reading batches: which lines hold cases and with which numbers, for the line ends, bytes and
// lengths a file may have.
#include "app/batch_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vaprix::cli {
namespace {

struct Read {
  long number;
  std::string text;  // "<too long>" for a line too long
  bool operator==(const Read&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Read& r) {
  return out << r.number << ":" << testing::PrintToString(r.text);
}

std::vector<Read> ReadAll(const std::string& bytes) {
  // fmemopen does not take an empty buffer everywhere; a temporary file takes anything.
  std::FILE* file = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  std::vector<Read> lines;
  BatchReader reader(file);
  BatchLine line;
  while (reader.Next(line)) lines.push_back({line.number, line.tooLong ? "<too long>" : line.text});
  EXPECT_FALSE(reader.Failed());
  std::fclose(file);
  return lines;
}

TEST(BatchReader, CaseLinesWithTheirNumbers) {
  const std::string longLine(kMaxLineBytes + 1, '6');
  const std::string huge(1 << 20, '1');  // far past the reader's buffer
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Read> lines;
  };
  const Case cases[] = {
      {"empty", "", {}},
      {"only a newline", "\n", {}},
      {"header, comment and blank lines skipped",
       "pressure,temperature\n# a comment\n\n   \n600,700\n  # indented\n150\n",
       {{5, "600,700"}, {7, "150"}}},
      {"no header: the first line holds numbers", "600,700\n150\n", {{1, "600,700"}, {2, "150"}}},
      {"a header after comments",
       "# cases\n\ninlet,t,outlet,eff\n600,0,150,60\n",
       {{4, "600,0,150,60"}}},
      {"a bad first line is not a header", "abc,700\n", {{1, "abc,700"}}},
      {"names after the first case line are cases",
       "600\npressure\n",
       {{1, "600"}, {2, "pressure"}}},
      {"CRLF line ends", "pressure\r\n600,700\r\n\r\n150\r\n", {{2, "600,700"}, {4, "150"}}},
      {"a last line without its newline", "600\n150", {{1, "600"}, {2, "150"}}},
      {"NUL bytes stay in the line",
       std::string("6\0"
                   "00\n",
                   5),
       {{1, std::string("6\0"
                        "00",
                        4)}}},
      {"a byte order mark before the header", "\xEF\xBB\xBFpressure\n600\n", {{2, "600"}}},
      {"the longest line kept",
       std::string(kMaxLineBytes, '7') + "\n",
       {{1, std::string(kMaxLineBytes, '7')}}},
      {"a longer line is too long, and the next is read",
       longLine + "\n150\n",
       {{1, "<too long>"}, {2, "150"}}},
      {"a line of a megabyte without a newline", huge, {{1, "<too long>"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.name;
}

TEST(BatchReader, ValuesAndHeaders) {
  EXPECT_EQ(SplitValues("600, 700"), (std::vector<std::string_view>{"600", " 700"}));
  EXPECT_EQ(SplitValues("600,,150,"), (std::vector<std::string_view>{"600", "", "150", ""}));
  EXPECT_EQ(SplitValues(""), (std::vector<std::string_view>{""}));
  EXPECT_TRUE(IsHeaderLine(SplitValues("pressure_psia, temperature_F")));
  EXPECT_FALSE(IsHeaderLine(SplitValues("pressure,")));
  EXPECT_FALSE(IsHeaderLine(SplitValues("pressure,700")));
}

}  // namespace
}  // namespace vaprix::cli
