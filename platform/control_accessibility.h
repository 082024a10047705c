#pragma once
// What screen readers and test automation learn about controls that Qt does not describe
// right by itself: an owner-drawn button that shows progress is a progress bar with its
// percentage, a drop-down list goes by its label and gives its entry as value and text, a radio
// button in a button group is a radio button.

#include <QString>

class QWidget;

namespace zelmora::platform {

// From now on `widget` is a progress bar at `percent` for accessibility clients (0 to 100).
void exposeAsProgressBar(QWidget* widget, int percent);
// The widget is an ordinary control again.
void stopExposingAsProgressBar(QWidget* widget);

// A control's text as a reader speaks it: "&x" marks a mnemonic, "&&" stands for "&".
QString withoutMnemonics(const QString& text);

// Installs the interfaces above once per process; the dialog windows call it.
void installControlAccessibility();

} // namespace zelmora::platform
