/*
 * Finds the widgets behind a form's controls and adjusts them for the feature windows. The
 * functions that take a form look a control up by ID through controlWidget, cast it to the type
 * they need and return without effect when that yields null, so the form's window has to exist
 * first. The paint filter and the connection made here are tied to their widgets and need no
 * clean-up.
 */
#include "platform/control_binding.h"

#include "platform/form_window.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QPainter>

namespace zelmora::platform {
namespace {

// Paints the label in place of its own painting.
class LabelOverList final : public QObject {
public:
    LabelOverList(QWidget* label, const QListWidget* list, LabelPaint paint)
        : QObject(label), label_(label), list_(list), paint_(std::move(paint)) {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != label_ || event->type() != QEvent::Paint) {
            return false;
        }
        QPainter painter(label_);
        // The lines start at the list's viewport, inside its frame.
        const int left = list_->viewport()->mapTo(label_->window(), QPoint(0, 0)).x() -
                         label_->mapTo(label_->window(), QPoint(0, 0)).x();
        QRect rect = label_->rect();
        // Both positions are taken in window coordinates: a viewport at x 12 under a label at x 10
        // gives a left edge of 2. setLeft keeps the right edge, so the rectangle gets narrower.
        rect.setLeft(left);
        painter.setFont(label_->font());
        paint_(painter, rect, label_->property("text").toString(), label_->palette());
        // The event stops here, so the label does not draw its own text as well.
        return true;
    }

private:
    QWidget* label_;
    const QListWidget* list_;
    LabelPaint paint_;
};

void NameLines(QListWidget* list, int first, int last) {
    for (int row = first; row <= last; ++row) {
        if (QListWidgetItem* item = list->item(row)) {
            // text() returns a copy, so the shown line keeps its tabs and only the accessible text
            // loses them.
            item->setData(Qt::AccessibleTextRole,
                          item->text().replace(QLatin1Char('\t'), QLatin1Char(' ')));
        }
    }
}

} // namespace

QPalette PaletteOf(const QWidget* widget) {
    return widget ? widget->palette() : QApplication::palette();
}

void PaintLabelOverList(const forms::Form& form, int labelId, int listId, LabelPaint paint) {
    QWidget* label = controlWidget(form, labelId);
    const auto* list = qobject_cast<const QListWidget*>(controlWidget(form, listId));
    if (label != nullptr && list != nullptr) {
        new LabelOverList(label, list, std::move(paint));
    }
}

void NameListLinesWithoutTabs(const forms::Form& form, int listId) {
    auto* list = qobject_cast<QListWidget*>(controlWidget(form, listId));
    if (list == nullptr) {
        return;
    }
    // Lines already in the list get no such name, so this has to come before the list is filled.
    QObject::connect(
        list->model(), &QAbstractItemModel::rowsInserted, list,
        [list](const QModelIndex&, int first, int last) { NameLines(list, first, last); });
}

void KeepTypedTextOutOfList(const forms::Form& form, int comboId) {
    auto* combo = qobject_cast<QComboBox*>(controlWidget(form, comboId));
    if (combo == nullptr) {
        return;
    }
    combo->setInsertPolicy(QComboBox::NoInsert);
    QAbstractItemView* view = combo->view();
    // Measured once, from the entries present at this moment, with the frame added on both sides.
    view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth());
}

InputBlocked::InputBlocked(QWidget* window) : window_(window) {
    if (window_) {
        window_->setEnabled(false);
    }
}

InputBlocked::~InputBlocked() {
    // Null again if the window was deleted while the job ran.
    if (window_) {
        window_->setEnabled(true);
    }
}

} // namespace zelmora::platform
