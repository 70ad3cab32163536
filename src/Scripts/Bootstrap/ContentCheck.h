#pragma once

/// Reads every document that the game can load, each once, before the game shows or saves anything. So a mistake in
/// content that the save does not need yet, or that only the consent dialog or an ad shows, stops the start with its
/// file and field instead of breaking play. What it reads stays loaded for the run; nothing of a level is built.
namespace ContentCheck {

/// Throws `DataException`, naming the file and field of the first mistake.
void ReadAll();

} // namespace ContentCheck
