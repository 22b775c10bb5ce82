#pragma once

struct SDL_Window;

// Whether something acts on the window's requests to the desktop, such as
// the full-screen state. Under X11 with no window manager running (a bare X
// server, a virtual display) nothing does: SDL would believe its window
// covers the display while the window keeps its size. Elsewhere (Wayland,
// other systems) the answer is yes.
bool windowManagerRuns(SDL_Window* window);
