// Procedures shared by the main window and the conversion: the window's
// binding of the conversion and the reset of the convert button's caption.
#pragma once

namespace kanzaro::Module1 {

// Reads Text1, Combo3, Combo1 and Combo2 of the main window, converts, and
// writes Text2 or reports a text that is not a number; always returns normally.
void ConvertUnits();

// Puts the prompt caption back on the main window's convert button.
void ResetConvertCaption();

}  // namespace kanzaro::Module1
