// The project information form: company, engineer, project and date, kept in memory.
#pragma once

#include <string>

namespace vaprix {

struct Program;

struct ProjectInfo {
  std::string company;
  std::string engineer;
  std::string project;
  std::string date;  // "MM-DD-YYYY" by default; typed dates are digits only
};

// Runs the form; the date starts as the computer's date whenever the form opens with it empty.
void TitleInputScreen(Program& p);

}  // namespace vaprix
