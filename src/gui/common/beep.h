#pragma once

namespace quorvel::gui {

// The program's one sound: the desktop's bell, for a refused key or an incomplete entry.
void Beep();

// How many times Beep has sounded since the program started (tests compare before and after).
int BeepCount();

}  // namespace quorvel::gui
