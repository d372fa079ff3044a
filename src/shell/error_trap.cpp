// The error window.
#include "shell/error_trap.h"

#include "entry/print_picture.h"
#include "shell/key_service.h"

namespace vaprix {

void ArmErrorTrap(ShellState& s) {
  s.errorTrap.armed = true;
  ShellState* state = &s;
  s.steps.reportFault = [state](int code, int location) { ErrorTrap(*state, code, location); };
}

void ErrorTrap(ShellState& s, int code, int location) {
  if (!s.errorTrap.armed || s.errorTrap.inError) throw FatalRunTimeError{code, location};
  s.errorTrap.inError = true;
  WindowKit& kit = s.windows;
  try {
    kit.OpenWindow(5, 41, 10, 40, MakeAttr(7, 4), MakeAttr(0, 2), 2, 0, 0, 0);
  } catch (const RunTimeError&) {
    throw FatalRunTimeError{code, location};  // no room for the error window
  }
  kit.WindowTitle(2, MakeAttr(7, 4), " Program Error Window ");
  kit.WindowTitle(5, MakeAttr(0, 2), " Press Any Key to Continue ");
  kit.WindowPrint(1, 2, "An Error of Type " + NumberText(code));
  kit.WindowPrint(2, 2, "has occurred at address " + NumberText(location));
  WaitKey(s);
  kit.CloseWindow();
  s.errorTrap.inError = false;
}

}  // namespace vaprix
