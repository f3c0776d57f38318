// Saving what the window shows: the one Save command of the menu and tool bar.
#include "nelvo_main.h"

void TNelvoMain::SaveCommand() {
  bSaveLayoutClick();
}
