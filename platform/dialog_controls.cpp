/*
 * Implements the owner-drawn button and list line, the upper-case validator and the static text.
 * The owner-drawn ones call back into the dialog and paint no content of their own when the
 * callback is empty. StaticText keeps its text as it was set and derives from it the shown text,
 * the mnemonic and the accessible names of itself and its buddy.
 */
#include "platform/dialog_controls.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace zelmora::platform {

OwnerDrawButton::OwnerDrawButton(Painter painter, QWidget* parent)
    : QAbstractButton(parent), painter_(std::move(painter)) {}

void OwnerDrawButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (painter_) {
        painter_(painter, rect());
    }
}

OwnerDrawDelegate::OwnerDrawDelegate(Painter painter, int itemHeight, QObject* parent)
    : QStyledItemDelegate(parent), painter_(std::move(painter)), itemHeight_(itemHeight) {}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool hasFocus = option.state.testFlag(QStyle::State_HasFocus);
    // Keeps a pen, font or clip set by the callback away from the focus frame and the next line.
    painter->save();
    if (painter_) {
        painter_(index.row(), *painter, option.rect, selected, hasFocus);
    }
    painter->restore();
    if (hasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the common part, such as rectangle, state and palette; the option keeps its
        // own type, which the style checks.
        focus.QStyleOption::operator=(option);
        focus.backgroundColor =
            option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), itemHeight_};
}

QValidator::State UpperCaseValidator::validate(QString& input, int&) const {
    // The field takes over the changed input, which is how the capitals get in. No text is
    // refused.
    input = input.toUpper();
    return Acceptable;
}

StaticText::StaticText(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void StaticText::setTemplateText(const QString& text) {
    text_ = text;
    QString shown;
    shown.reserve(text.size());
    // One "&" is dropped and a pair becomes a single one: "&Save && exit" is shown as "Save &
    // exit". A lone "&" at the end disappears.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                shown.append(QLatin1Char('&'));
                ++i;
            }
            continue;
        }
        shown.append(text[i]);
    }
    // A label that names a control keeps its mark: Qt then underlines the letter and Alt with
    // it moves to the control. Other labels show the text without the marks.
    setText(buddy() != nullptr ? text : shown);
    setAccessibleName(shown);
    // The control this label names is announced by the label's text as it is now.
    if (QWidget* named = buddy()) {
        named->setAccessibleName(shown);
    }
}

void StaticText::setMnemonicBuddy(QWidget* control) {
    setBuddy(control);
    // Set again because the buddy decides whether the marks stay in the text, and the buddy still
    // needs its name.
    setTemplateText(text_);
}

} // namespace zelmora::platform
