// The project information form: company, engineer, project and date, kept in memory.
#pragma once

namespace vaprix {

struct Program;

// Runs the form; the date starts as the computer's date whenever the form opens with it empty.
void TitleInputScreen(Program& p);

}  // namespace vaprix
