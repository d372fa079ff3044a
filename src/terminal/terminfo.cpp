// Opening and closing the terminfo entry, apart from the capability table, whose member names
// term.h would take for its macros.
#include "terminal/terminfo.h"

#include <curses.h>
#include <term.h>

namespace vaprix {

bool OpenTerminfo(int fd) {
  int error = 0;
  return setupterm(nullptr, fd, &error) == OK;
}

void CloseTerminfo() {
  if (cur_term != nullptr) del_curterm(cur_term);
  cur_term = nullptr;
}

bool TerminfoSize(int& rows, int& cols) {
  rows = tigetnum("lines");
  cols = tigetnum("cols");
  return rows > 0 && cols > 0;
}

}  // namespace vaprix
