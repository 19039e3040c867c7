#pragma once

// Makes sure an X display exists for the window tests: when DISPLAY is unset (CI, a bare
// terminal) a private Xvfb is started once per test process and stopped at exit.
// Returns false when neither is possible.
bool EnsureTestDisplay();
