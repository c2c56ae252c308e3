// The acronyms and description windows show the store they were opened on, and their OK
// writes the edits back into it. A command that replaces the store (File New, Open, Clear,
// the imports, an example) or changes its sizes closes them first, so that OK can never write
// one model's labels or text into another model, or onto other elements of the same one.
#pragma once

// Closes the acronyms and the description window, whichever is open; what was typed in them
// and not yet confirmed is dropped.
void CloseEditingWindows();
