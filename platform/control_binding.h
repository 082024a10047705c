#pragma once
// What a feature's window needs of the real widgets behind its form's controls, so that the
// feature folders bind no Qt Widgets themselves: the palette to paint with, a label painted as
// the column titles of a list, a list's lines named for screen readers, a drop-down list whose
// typed text stays out of the list, and a window kept from input while a job runs.

#include <QPalette>
#include <QPointer>
#include <QString>
#include <functional>

class QPainter;
class QRect;
class QWidget;

namespace zelmora::forms {
class Form;
}

namespace zelmora::platform {

// The palette `widget` paints with; the application's when there is no widget.
QPalette PaletteOf(const QWidget* widget);

// Label `labelId` of the form's window is painted by `paint` in place of its own painting, in a
// rectangle that starts where the lines of list `listId` start (inside the list's frame), with
// the label's font set. The label keeps its text, which is what a screen reader reads. Nothing
// happens when the form has no window or either control is missing.
using LabelPaint =
    std::function<void(QPainter&, const QRect&, const QString& text, const QPalette&)>;
void PaintLabelOverList(const forms::Form& form, int labelId, int listId, LabelPaint paint);

// A screen reader reads each line added to list `listId` with blanks where its tabs are.
void NameListLinesWithoutTabs(const forms::Form& form, int listId);

// What is typed into drop-down combo box `comboId` is a choice for this time, never a new entry
// of its list; the dropped-down list is as wide as its longest entry.
void KeepTypedTextOutOfList(const forms::Form& form, int comboId);

// While it lives, `window` (may be null) takes no input: only the job's own window does.
class InputBlocked {
public:
    explicit InputBlocked(QWidget* window);
    ~InputBlocked();
    InputBlocked(const InputBlocked&) = delete;
    InputBlocked& operator=(const InputBlocked&) = delete;

private:
    QPointer<QWidget> window_;
};

} // namespace zelmora::platform
