#pragma once
// Texts that do not fit their controls, found in a pictured window and printed on standard
// output with the pixels they need and have; also a window narrower than its caption.

#include <QString>

class QWidget;

namespace zelmora::screenshots {

void ReportTextsThatDoNotFit(const QString& windowName, const QWidget& window);

} // namespace zelmora::screenshots
