#pragma once

class QWindow;

// The one way the program ends itself: as if the user closed the main window, so the host's orderly
// close runs (pending database work finishes, exit code 0).
namespace AppClose {

// The window whose close ends the program (main sets it once the frame is up).
void setMainWindow(QWindow *window);
// Closes the main window's top-level window; without one, ends the event loop with 0.
void closeOrderly();

} // namespace AppClose
