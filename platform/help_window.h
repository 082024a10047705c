#pragma once
// The help window: a browser over the help pages with Contents, a search (the keyword index
// while nothing is typed, the pages that hold the words typed, best first), Back, Forward and
// "How to Use Help". One exists at a time; help.h reaches it.

#include <QSize>
#include <QWidget>

class QLabel;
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

    // The size the window had when it was last closed, kept in the profile (HelpWindowSize),
    // or its first size.
    static QSize rememberedSize();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateSearchResults();
    void openSelectedResult();
    void fitSearchList();

    QSplitter* splitter_;
    QTextBrowser* browser_;
    QWidget* searchPanel_;
    QLineEdit* searchField_;
    QListWidget* searchResults_;
    QLabel* searchStatus_; // how many pages were found, or that none was
    QPushButton* back_;
    QPushButton* forward_;
    QSize shownSize_; // as first shown: only a size the user gave it is kept
};

} // namespace zelmora::platform
