#pragma once

// Where a shop list scrolls to show a level's row at its top. Distances are measured down
// the list from its first row: `first` shows row 0 at the top and `last` the list's end.
namespace LevelScroll {

// rowHeight × (lv − 1) + first, held within first .. last; level lv's row is row lv − 1.
float Distance(float rowHeight, int lv, float first, float last);

} // namespace LevelScroll
