// Program start-up: names the application and loads and shows the main window.
#pragma once

namespace kanzaro {

class main_form;

// Needs a QApplication. Sets the application's name, version and icon, makes
// it Japanese (Qt's texts and the face of every widget), then creates and shows the main window,
// which destroys itself when it is closed.
main_form& ShowMainWindow();

}  // namespace kanzaro
