// What must always hold for a presenter, checked by the scenario runner after every step when
// asked to (--invariants): the keyboard stays with the console's dialog while one waits for the
// presenter, the console's windows stand whole on the console's monitor (only the pictures over
// Orvenna's view stand on Orvenna's), the black backdrop never stands without its picture, the
// status line draws the notice it holds, nothing of a closed window is left (its timers, a dialog hidden but
// not destroyed), and every run has one owner (the console claims no run that its owner of Orvenna's script
// does not keep going, and Orvenna runs no script that nothing on the console owns).
#pragma once

#include <memory>

#include "peers/orvenna/program_probe.h"
#include "platform/driver/scenario.h"

// The probe tells whether Orvenna runs a script.
void AddConsoleInvariants(driver::ScenarioRunner& runner,
                          std::shared_ptr<const orvenna::ProgramProbe> planetarium);
