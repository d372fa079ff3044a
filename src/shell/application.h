// What the layers above the shell bring into the start-up sequence: the reset of the whole
// program state, the loading of the steam coefficients, and the functions behind menu items 1
// to 3.
#pragma once

namespace vaprix {

class Application {
 public:
  virtual ~Application() = default;
  // Returns every record of the program, the shell's included, to its initial value.
  virtual void ResetState() = 0;
  virtual void LoadCoefficients() = 0;
  // Runs the operations of menu item 1, 2 or 3 one after the other.
  virtual void RunMenuItem(int item) = 0;
};

}  // namespace vaprix
