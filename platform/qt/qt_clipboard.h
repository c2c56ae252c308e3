// The layer's clipboard text kept in step with the system clipboard: a copy in the program
// can be pasted elsewhere, and text copied elsewhere makes the program's Paste available.
#pragma once

namespace qtbackend {

void InstallClipboardMirror();
void UninstallClipboardMirror();
// Hands text the program has put on the layer's clipboard to the system (cheap when nothing
// changed; called whenever the back end is about to wait).
void PublishLayerClipboard();

}  // namespace qtbackend
