// The application behind the shell: the program record's reset, the coefficient loading and
// the functions of menu items 1 to 3.
#include "screens/vaprix_program.h"

#include "screens/program.h"
#include "shell/application.h"
#include "shell/startup.h"

namespace vaprix {

namespace {

class Vaprix final : public Application {
 public:
  Vaprix(Program& program, Devices& devices) : p_(program), devices_(devices) {}

  void ResetState() override { p_ = Program(&devices_); }
  void LoadCoefficients() override {}
  void RunMenuItem(int /*item*/) override {}

 private:
  Program& p_;
  Devices& devices_;
};

}  // namespace

int RunVaprix(Devices& devices) {
  Program program(&devices);
  Vaprix app(program, devices);
  try {
    return RunShell(program.shell, app);
  } catch (const TerminalClosed& closed) {
    return closed.status;
  }
}

}  // namespace vaprix
