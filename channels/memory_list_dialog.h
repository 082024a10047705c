#pragma once
// The memory channel list on screen: the form in a modal window, its lines drawn by the list's
// own painter, its Edit button running the edit dialog over the list's window.

#include "channels/edit_memory_form.h"
#include "model/band_memory.h"
#include "model/radio_document.h"

#include <functional>

class QWidget;

namespace zelmora::channels {

struct MemoryListContext {
    RadioDocument& current;
    RadioDocument& work;
    std::function<void()> setModified; // called when OK took changes over
    BandMemory& bandMemory;            // for the edit dialogs opened from the list
    EditOptions editOptions;
    // When set, receives the one channel the edit dialog changed if nothing else was done in
    // the list, else 0.
    int* onlyChannelEdited = nullptr;
};

// Runs the list modally over `owner`; 0 after OK, -1 after Cancel or closing.
int DoMemoryList(QWidget* owner, MemoryListContext context);

} // namespace zelmora::channels
