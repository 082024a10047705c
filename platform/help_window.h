#pragma once
// The help window: a browser over the help pages with Contents, a keyword search, Back,
// Forward and "How to Use Help". One exists at a time; help.h reaches it.

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTextBrowser;

namespace zelmora::platform {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    void showPage(const QString& page);
    void showSearch(const QString& key);
    QString currentPage() const; // file name of the page shown

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateSearchResults();
    void openSelectedResult();
    void fitSearchList();

    QSplitter* splitter_;
    QTextBrowser* browser_;
    QWidget* searchPanel_;
    QLineEdit* searchField_;
    QListWidget* searchResults_;
    QPushButton* back_;
    QPushButton* forward_;
};

} // namespace zelmora::platform
