#pragma once

// The exit codes of every command of the game and the designers' tool (the README's table).
namespace tt::app {

inline constexpr int kExitSuccess = 0;
// Something at run time failed: the store could not be opened or written, the data folder is
// held by another game, there is no display, a file could not be written.
inline constexpr int kExitFailure = 1;
// The command line or the input given was wrong: options, values, level texts, scripts.
inline constexpr int kExitBadInput = 2;

}  // namespace tt::app
