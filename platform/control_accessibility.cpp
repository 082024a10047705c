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

namespace zelmora::platform {
namespace {

constexpr char kPercentProperty[] = "zelmoraProgressPercent";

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

// Qt names a combo box by its current value on this platform; a named one goes by its name,
// with the value as its value. The list that drops down stays its last child.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(object()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value ||
            (t == QAccessible::Name && combo()->accessibleName().isEmpty())) {
            return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = combo()->isEditable();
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
