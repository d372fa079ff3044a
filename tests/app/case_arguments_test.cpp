// The case commands' arguments: values, options in either spelling and place, and what is
// refused.
#include "app/case_arguments.h"

#include <gtest/gtest.h>

namespace vaprix::cli {
namespace {

TEST(ParseCaseCommand, ValuesOptionsAndDefaultFormats) {
  struct Case {
    std::vector<std::string> args;
    CaseKind kind;
    std::vector<std::string> values;
    std::optional<std::string> batch;
    OutputFormat format;
  };
  const Case cases[] = {
      {{"steam", "600"}, CaseKind::kSteam, {"600"}, {}, OutputFormat::kText},
      {{"steam", "600", "700", "--format", "json"},
       CaseKind::kSteam,
       {"600", "700"},
       {},
       OutputFormat::kJson},
      {{"turbine", "--format=csv", "600", "0", "150", "60"},
       CaseKind::kTurbine,
       {"600", "0", "150", "60"},
       {},
       OutputFormat::kCsv},
      {{"steam", "--batch", "cases.csv"}, CaseKind::kSteam, {}, "cases.csv", OutputFormat::kCsv},
      {{"turbine", "--batch=-", "--format", "text"},
       CaseKind::kTurbine,
       {},
       "-",
       OutputFormat::kText},
      {{"steam", "--format", "json", "--format", "csv", "1"},
       CaseKind::kSteam,
       {"1"},
       {},
       OutputFormat::kCsv},
      // Negative numbers are values (refused later with their own message), as is all after --.
      {{"steam", "-5", "-.5"}, CaseKind::kSteam, {"-5", "-.5"}, {}, OutputFormat::kText},
      {{"steam", "--", "--batch"}, CaseKind::kSteam, {"--batch"}, {}, OutputFormat::kText},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseCaseCommand(c.args);
    const CaseCommand* command = std::get_if<CaseCommand>(&parsed);
    ASSERT_TRUE(command) << c.args[1] << ": " << std::get<std::string>(parsed);
    EXPECT_EQ(command->kind, c.kind);
    EXPECT_EQ(command->values, c.values);
    EXPECT_EQ(command->batch, c.batch);
    EXPECT_EQ(command->format, c.format);
  }
}

TEST(ParseCaseCommand, RefusesWithAMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"steam", "600", "--format", "xml"}, "unknown format 'xml' (text, csv or json)"},
      {{"steam", "600", "--format"}, "--format needs a value"},
      {{"steam", "--batch"}, "--batch needs a value"},
      {{"steam", "--batch="}, "--batch needs a file name, or - for standard input"},
      {{"steam", "--verbose", "600"}, "unknown option '--verbose'"},
      {{"turbine", "600", "--batch", "f"}, "give the values of one case or --batch, not both"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseCaseCommand(c.args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.message;
    EXPECT_EQ(std::get<std::string>(parsed), c.message);
  }
}

}  // namespace
}  // namespace vaprix::cli
