#include "platform/control_accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace zelmora::platform {
namespace {

constexpr char kPercentProperty[] = "zelmoraProgressPercent";
constexpr char kAnnouncedProperty[] = "zelmoraAnnouncedEntry";

bool isProgressBar(const QWidget* widget) {
    return widget->property(kPercentProperty).isValid();
}

int percentOf(const QWidget* widget) {
    return widget->property(kPercentProperty).toInt();
}

// Answers for any widget that was made a progress bar; the role is asked each time, so a button
// made one after a client first looked at it is announced right.
class ProgressAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        return isProgressBar(widget()) ? QAccessible::ProgressBar : QAccessible::Button;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (isProgressBar(widget())) {
            s.disabled = false; // drawn into a disabled button, but it is not a dead control
            s.readOnly = true;
        }
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && isProgressBar(widget())) {
            return QStringLiteral("%1%").arg(percentOf(widget()));
        }
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && isProgressBar(widget())) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return percentOf(widget()); }
    void setCurrentValue(const QVariant&) override {} // shown, never set by the user
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// A drop-down list goes by the label that names it, and gives what it holds as its value and as
// its text: screen readers on Linux read a closed list's entry from its text (Qt offers no
// selection of the closed list's entries there), readers on Windows from its value. An editable
// one leaves its text to its entry field, which readers find as its child. The list that drops
// down stays its last child.
class ComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
        announceChanges(combo);
    }

    // Readers on Linux take a closed list's change of entry from a change of its text: Qt tells
    // them of a new value only in a way they pass over for a list without a selection of its
    // own. Connected once for each box, whose shown entry is then remembered.
    static void announceChanges(QComboBox* combo) {
        if (combo->isEditable() || combo->property(kAnnouncedProperty).isValid()) {
            return;
        }
        combo->setProperty(kAnnouncedProperty, combo->currentText());
        QObject::connect(combo, &QComboBox::currentTextChanged, combo, [combo](const QString& now) {
            const QString before = combo->property(kAnnouncedProperty).toString();
            combo->setProperty(kAnnouncedProperty, now);
            if (before != now && !combo->isEditable() && QAccessible::isActive()) {
                QAccessibleTextUpdateEvent event(combo, 0, before, now);
                QAccessible::updateAccessibility(&event);
            }
        });
    }

    QComboBox* combo() const { return static_cast<QComboBox*>(object()); }
    QString shown() const {
        return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value ||
            (t == QAccessible::Name && combo()->accessibleName().isEmpty())) {
            return shown();
        }
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface && !combo()->isEditable()) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = combo()->isEditable();
        s.readOnly = !combo()->isEditable();
        return s;
    }
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index == own) {
            return QAccessible::queryAccessibleInterface(combo()->view());
        }
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child != nullptr && child->object() == combo()->view()) {
            return QAccessibleWidget::childCount();
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (combo()->view()->isVisible()) {
                combo()->hidePopup();
            } else {
                combo()->showPopup();
            }
        }
    }

    // The entry shown, as read-only text without a caret.
    QString text(int startOffset, int endOffset) const override {
        const QString all = shown();
        if (endOffset < 0 || endOffset > all.size()) {
            endOffset = static_cast<int>(all.size());
        }
        startOffset = std::clamp(startOffset, 0, endOffset);
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    // The entry of a closed list shows highlighted while the list has the focus: all of it is
    // the selection then.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = selectionCount() > 0 ? characterCount() : 0;
    }
    int selectionCount() const override {
        return combo()->hasFocus() && characterCount() > 0 ? 1 : 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }
};

// The radio buttons of a dialog leave their exclusivity to a button group, which Qt takes for
// a check box; they are radio buttons still.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton* radio)
        : QAccessibleWidget(radio, QAccessible::RadioButton) {}

    QRadioButton* radio() const { return static_cast<QRadioButton*>(object()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && radio()->accessibleName().isEmpty()) {
            return withoutMnemonics(radio()->text());
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = radio()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction()) {
            radio()->click();
        }
    }
};

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String("zelmora::platform::OwnerDrawButton")) {
        return new ProgressAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String("QComboBox")) {
        return new ComboAccessible(static_cast<QComboBox*>(object));
    }
    if (className == QLatin1String("QRadioButton")) {
        return new RadioAccessible(static_cast<QRadioButton*>(object));
    }
    return nullptr;
}

} // namespace

QString withoutMnemonics(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i >= text.size()) {
            break;
        }
        out.append(text[i]);
    }
    return out;
}

void exposeAsProgressBar(QWidget* widget, int percent) {
    if (widget == nullptr) {
        return;
    }
    const bool changed = widget->property(kPercentProperty) != QVariant(percent);
    widget->setProperty(kPercentProperty, percent);
    if (changed && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(widget, percent);
        QAccessible::updateAccessibility(&event);
    }
}

void stopExposingAsProgressBar(QWidget* widget) {
    if (widget != nullptr) {
        widget->setProperty(kPercentProperty, QVariant());
    }
}

void installControlAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    (void)installed;
}

} // namespace zelmora::platform
