/*
 * Defines the shared pointer, null until a game controller registers itself.
 */
#include "game/shell/ShellGameLink.h"

ShellGameLink* ShellGameLink::instance = nullptr;
