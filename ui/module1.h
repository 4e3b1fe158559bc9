// Procedures shared by the main window and the conversion: the window's
// binding of the conversion and the reset of the convert button's caption.
#pragma once

namespace kanzaro {
class main_form;
}

namespace kanzaro::Module1 {

// Reads Text1, Combo3, Combo1 and Combo2 of `form`, converts, and writes Text2
// or reports a text that is not a number; always returns normally.
void ConvertUnits(main_form& form);

// Puts the prompt caption back on the convert button of `form`.
void ResetConvertCaption(main_form& form);

}  // namespace kanzaro::Module1
