#pragma once
// The help pages that ship inside the program (Qt resources under ":/help/"): their titles and
// keywords, the page of each help context number, the keyword index and the full-text search.
//
// A page is an HTML file whose <title> is its title and whose
// <meta name="keywords" content="a; b; c"> lists its keywords, separated by ";".

#include <QString>
#include <QStringList>
#include <vector>

namespace zelmora::platform {

struct HelpPage {
    QString name; // file name, e.g. "read.html"
    QString title;
    QStringList keywords;
    QStringList words; // the words of the title, the keywords and the text, lower case, in order
};

struct HelpPageMatch {
    QString page;
    int score; // higher is better
};

struct HelpSearchHit {
    QString text; // the keyword or title that matched
    QString page;
};

class HelpIndex {
public:
    static const HelpIndex& instance(); // read once from the resources

    const std::vector<HelpPage>& pages() const { return pages_; }
    const HelpPage* page(const QString& name) const;
    // Keywords that begin with the key, then page titles that contain it (without regard to
    // case), each with its page; an empty key gives every keyword.
    std::vector<HelpSearchHit> search(const QString& key) const;
    // The pages that hold every word of `query` (a word of a page that begins with it counts,
    // without regard to case), best first: words in the title weigh most, then in the keywords,
    // then in the text, and the whole query as it was typed weighs more than its words apart.
    // Empty for a query without words.
    std::vector<HelpPageMatch> findPages(const QString& query) const;

    static QString contentsPage() { return QStringLiteral("contents.html"); }
    static QString helpOnHelpPage() { return QStringLiteral("howto_help.html"); }
    // The page of a help context number; the contents page for an unknown number.
    static QString contextPage(int context);
    static QString resourceUrl(const QString& page); // "qrc:/help/<page>"

private:
    HelpIndex();
    std::vector<HelpPage> pages_;
};

} // namespace zelmora::platform
