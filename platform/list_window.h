#pragma once
// A top-level window filled by a list of text lines in the fixed-pitch font: trace output that
// the user can move, size, minimise and close. It keeps the newest lines up to a limit and
// shows the last one added. Lines can be selected (mouse, Shift, Ctrl+A) and copied with Ctrl+C
// or the context menu, one line of text per list line, for pasting into a report.

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QListWidget;

namespace zelmora::platform {

class ListWindow : public QWidget {
    Q_OBJECT
public:
    // maxLines of 0 or less keeps every line. The window deletes itself when closed.
    ListWindow(const QString& title, int maxLines, QWidget* parent = nullptr);

    void addLine(const QString& line);
    void clear();
    QStringList lines() const;
    // The selected lines in list order, each followed by a line break; empty when none is.
    QString selectedText() const;
    void copySelection() const; // to the clipboard; nothing selected leaves it as it was
    QListWidget* list() const { return list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* list_;
    int maxLines_;
};

// The one list window of its kind: made, shown and placed by the first line added, made anew
// (empty) by the next line after the user has closed it.
class ListWindowSlot {
public:
    ListWindowSlot(QString title, int maxLines, QRect placement = {});
    ~ListWindowSlot();
    ListWindowSlot(const ListWindowSlot&) = delete;
    ListWindowSlot& operator=(const ListWindowSlot&) = delete;

    void addLine(const QString& line);
    ListWindow* window() const { return window_; } // null while none is open
    void close();                                  // closes the window if one is open

private:
    QString title_;
    int maxLines_;
    QRect placement_; // empty: where the window system puts it
    QPointer<ListWindow> window_;
};

} // namespace zelmora::platform
