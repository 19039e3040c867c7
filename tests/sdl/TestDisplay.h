#pragma once

// Gives the window tests an X display of their own: a private Xvfb, started once per test
// process and stopped at exit, so tests never open windows on (or move the pointer of) the
// developer's desktop and always see the same screen. Falls back to DISPLAY when Xvfb
// cannot start; false when there is no display at all.
bool EnsureTestDisplay();
