// Helpers shared by the end-to-end tests: launching the binaries, environments, and the check
// that a finished program gave the terminal back.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "pty_driver.h"

namespace vaprix::e2e {

// The default environment with NAME=VALUE entries replaced or added.
std::vector<std::string> Environment(std::initializer_list<std::string> changes);

Launch VaprixLaunch(std::initializer_list<std::string> envChanges = {});

// After the program has ended: alternate screen left, cursor shown, keypad, mouse reports, the
// keyboard protocol's mode and terminal modes as before the start.
::testing::AssertionResult TerminalRestored(const PtySession& session);

// Whether the row shows the text somewhere.
bool Shows(const PtySession& session, int row, const std::string& text);

// Waits until the row shows the text and output has stopped; a failure carries the screen.
::testing::AssertionResult AwaitRow(PtySession& session, int row, const std::string& text,
                                    int timeoutMs = 3000);

// Types the characters one by one, as a user does.
void TypeText(PtySession& session, const std::string& text);

// From the main menu: Steam Properties with the pressure and temperature typed in, up to its
// results window.
::testing::AssertionResult SteamResultsFor(PtySession& session, const std::string& pressure,
                                           const std::string& temperature);

// Every cell of the top-left 25 x 80 with its colours and attributes, to compare screens before
// and after.
std::string Cells(const PtySession& session);

// Sends Esc until the program ends (the first may only dismiss a title screen); true when it
// ended within the timeout.
bool EscUntilExit(PtySession& session, int timeoutMs = 5000);

}  // namespace vaprix::e2e
