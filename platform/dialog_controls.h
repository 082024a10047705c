#pragma once
// The Qt widgets behind the template controls that Qt has no ready equivalent for: the
// owner-drawn button, the owner-drawn list line, the upper-case edit field, the static text.

#include <QAbstractButton>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QValidator>
#include <functional>

namespace zelmora::platform {

// A button whose face the dialog paints. It is painted also when disabled (the progress
// indicator of the transfer dialogs is a disabled owner-drawn button).
class OwnerDrawButton : public QAbstractButton {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRect&)>;
    OwnerDrawButton(Painter painter, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter painter_;
};

// Draws each line of an owner-drawn list through the dialog, then the focus frame.
class OwnerDrawDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using Painter =
        std::function<void(int index, QPainter&, const QRect&, bool selected, bool hasFocus)>;
    OwnerDrawDelegate(Painter painter, int itemHeight, QObject* parent);

    void setItemHeight(int pixels) { itemHeight_ = pixels; }
    int itemHeight() const { return itemHeight_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Painter painter_;
    int itemHeight_;
};

// Check boxes and radio buttons answer a click anywhere on the control, not only on the box
// and its text.
template <class Button> class WholeAreaButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// Turns what is typed into capitals as it is typed.
class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// A static text. "&x" marks a mnemonic on the original platform and "&&" a literal "&": the
// label shows the text without the marks, and keeps the text as it was set for reading back.
class StaticText : public QLabel {
    Q_OBJECT
public:
    explicit StaticText(QWidget* parent);
    void setTemplateText(const QString& text);
    const QString& templateText() const { return text_; }
    // Names `control`: Alt with the label's marked letter moves the focus to it.
    void setMnemonicBuddy(QWidget* control);

private:
    QString text_;
};

} // namespace zelmora::platform
