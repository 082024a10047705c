#include "channels/memory_list_dialog.h"

#include "channels/edit_memory_dialog.h"
#include "channels/memory_list_form.h"
#include "channels/memory_list_painter.h"
#include "model/channel_numbering.h"
#include "platform/dialog_units.h"
#include "platform/form_window.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QListWidget>
#include <QPainter>

namespace zelmora::channels {
namespace {

using namespace list_id;

int TabUnit(const forms::Form& form) {
    const QFont font = platform::dialogFont(form.dialogTemplate());
    return ChannelListTabUnit(font, platform::DialogUnits(font).baseX());
}

class ChannelListPainter final : public platform::FormPainter {
public:
    ChannelListPainter(const forms::Form& form, const RadioDocument& work)
        : form_(form), work_(work), tabUnit_(TabUnit(form)) {}

    void drawListItem(int id, int index, QPainter& painter, const QRect& rect, bool selected,
                      bool /*hasFocus: the window frames the focused line itself*/) override {
        if (id != kList) {
            return;
        }
        const QWidget* list = platform::controlWidget(form_, kList);
        ChannelLineState state;
        state.selected = selected;
        state.masked = !IsChannelInUse(work_, index + 1);
        DrawChannelLine(painter, rect, form_.itemText(kList, index), state, tabUnit_,
                        list ? list->palette() : QPalette());
    }

private:
    const forms::Form& form_;
    const RadioDocument& work_;
    int tabUnit_;
};

// Draws the column titles at the list's tab stops in place of the label's own painting; the
// label keeps its text, which is also what a screen reader reads.
class HeaderPainter final : public QObject {
public:
    HeaderPainter(QWidget* header, const QListWidget* list, int tabUnit)
        : QObject(header), header_(header), list_(list), tabUnit_(tabUnit) {
        header->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != header_ || event->type() != QEvent::Paint) {
            return false;
        }
        QPainter painter(header_);
        // The lines start at the list's viewport, inside its frame.
        const int left = list_->viewport()->mapTo(header_->window(), QPoint(0, 0)).x() -
                         header_->mapTo(header_->window(), QPoint(0, 0)).x();
        QRect rect = header_->rect();
        rect.setLeft(left);
        painter.setFont(header_->font());
        DrawChannelListHeader(painter, rect, header_->property("text").toString(), tabUnit_,
                              header_->palette());
        return true;
    }

private:
    QWidget* header_;
    const QListWidget* list_;
    int tabUnit_;
};

// A screen reader reads each line with blanks where the columns are.
void NameLines(QListWidget* list, int first, int last) {
    for (int row = first; row <= last; ++row) {
        if (QListWidgetItem* item = list->item(row)) {
            item->setData(Qt::AccessibleTextRole,
                          item->text().replace(QLatin1Char('\t'), QLatin1Char(' ')));
        }
    }
}

// The list's form in its window: the line height from the dialog font, the titles drawn at the
// stops, and the lines named for screen readers.
class MemoryListWindowForm final : public MemoryListForm {
public:
    using MemoryListForm::MemoryListForm;

    bool onInit() override {
        auto* list = qobject_cast<QListWidget*>(platform::controlWidget(*this, kList));
        if (list != nullptr) {
            QObject::connect(
                list->model(), &QAbstractItemModel::rowsInserted, list,
                [list](const QModelIndex&, int first, int last) { NameLines(list, first, last); });
            if (QWidget* header = platform::controlWidget(*this, kHeader)) {
                new HeaderPainter(header, list, TabUnit(*this));
            }
        }
        setItemHeight(kList, ChannelLineHeight(platform::dialogFont(dialogTemplate())));
        return MemoryListForm::onInit();
    }
};

} // namespace

int DoMemoryList(QWidget* owner, MemoryListContext context) {
    MemoryListWindowForm* self = nullptr;
    MemoryListWindowForm form(context.current, context.work, context.setModified, [&](int channel) {
        return RunEditMemory(platform::windowOf(*self), context.work, channel, context.bandMemory,
                             context.editOptions);
    });
    self = &form;
    ChannelListPainter painter(form, context.work);
    const int result = platform::runModal(form, owner, &painter);
    if (context.onlyChannelEdited)
        *context.onlyChannelEdited = form.onlyChannelEdited();
    return result;
}

} // namespace zelmora::channels
