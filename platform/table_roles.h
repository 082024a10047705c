#pragma once
// The item roles through which a table model tells the table window how each cell is edited
// and sorted. Plain constants, so that a model without widgets can answer them.

#include <Qt>

namespace zelmora::platform {

enum TableRole {
    // int: 0 not editable, 1 a text field, 2 a list, 3 an on/off box.
    kCellEditorRole = Qt::UserRole + 1,
    // QStringList: the items of a list cell.
    kCellChoicesRole,
    // What a click on the column header sorts the view by.
    kCellSortRole,
};

inline constexpr int kEditorNone = 0;
inline constexpr int kEditorText = 1;
inline constexpr int kEditorList = 2;
inline constexpr int kEditorCheck = 3;

} // namespace zelmora::platform
