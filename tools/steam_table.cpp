// Prints values of the steam property model for tools/accuracy.py, one query per input line:
// "sat P" (saturation state at P psia), "row R P" (one correlation row), "sup T P" (superheated
// state at T F and P psia). Each answer is one line of numbers at full precision.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "steam/saturation.h"
#include "steam/steam_coefficients.h"
#include "steam/superheat.h"

int main() {
  vaprix::SteamCoefficients table;
  vaprix::LoadSteamCoefficients(table);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "sat") {
      double p = 0;
      in >> p;
      const vaprix::SaturationState s = vaprix::SaturationProperties(table, p);
      std::printf("%.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", s.tSat, s.vf, s.vg, s.hf, s.hg,
                  s.sf, s.sg);
    } else if (kind == "row") {
      int row = 0;
      double p = 0;
      in >> row >> p;
      std::printf("%.17g\n", vaprix::SatCorrelation(table, row, p));
    } else if (kind == "sup") {
      double t = 0, p = 0;
      in >> t >> p;
      const vaprix::SuperheatState s =
          vaprix::SuperheatProperties(vaprix::FahrenheitToKelvin(t), vaprix::PsiaToAtm(p));
      std::printf("%.17g %.17g %.17g\n", s.v, s.h, s.s);
    } else {
      std::printf("?\n");
    }
    std::fflush(stdout);
  }
  return 0;
}
