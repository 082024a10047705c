#pragma once
// Memory > Channel table...: the channel table in its own window beside the main window,
// showing the current document live. Every change made in it is a change of the current
// document at once, one undo step per action.

#include "channels/edit_memory_form.h"
#include "model/band_memory.h"

#include <QString>
#include <functional>

class QWidget;

namespace zelmora {
struct Documents;
}
namespace zelmora::platform {
class Profile;
}

namespace zelmora::channels {

// A menu item as the program's Edit menu shows it.
struct MenuItemState {
    QString text; // "&Undo Edit 1-05 Tone"
    bool enabled = true;
};

struct ChannelTableContext {
    Documents& documents;
    BandMemory& bandMemory;
    EditOptions editOptions;
    platform::Profile* profile = nullptr; // keeps the window's size, place and columns
    std::function<void()> changed;        // the table changed the document (title, Edit menu)
    std::function<void()> undo;           // the program's Undo and Redo
    std::function<void()> redo;
    // What the program's Undo and Redo say now, for the table's own items; none: they keep their
    // plain names.
    std::function<MenuItemState()> undoItem;
    std::function<MenuItemState()> redoItem;
};

// Opens the table window, or raises the one already open; returns it.
QWidget* ShowChannelTable(QWidget* owner, ChannelTableContext context);
// The open table window, or null.
QWidget* OpenChannelTable();

// The window's title for a file name: "Channel Table - NAME.RDF".
QString ChannelTableTitle(const QString& fileName);

} // namespace zelmora::channels
