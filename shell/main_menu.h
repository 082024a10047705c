#pragma once
// The main window's menu (resource MainMenu): every item with its mnemonic and command number.
// With the debug switch three more items stand in the File menu just before "E&xit".

#include <span>

namespace zelmora::shell {

struct MenuEntry {
    const char* menu;  // the menu-bar title
    const char* popup; // a pop-up inside that menu, or null
    const char* text;  // null for a separator
    int command;
};

std::span<const MenuEntry> MainMenuEntries();
std::span<const MenuEntry> DebugMenuEntries(); // in the order they are inserted

} // namespace zelmora::shell
