// The whole program on scripted devices.
#include "program_rig.h"

#include "shell/startup.h"

namespace vaprix::testing {

void ProgramRig::RunFromMenu(std::initializer_list<std::string> keys) {
  RunFromMenu(std::vector<std::string>(keys));
}

void ProgramRig::RunFromMenu(const std::vector<std::string>& keys) {
  terminal.Add({" "});
  for (const std::string& key : keys) terminal.Add({key});
  try {
    status = RunShell(p.shell, app);
    ended = true;
  } catch (const TerminalClosed&) {
  }
}

}  // namespace vaprix::testing
