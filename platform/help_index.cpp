/*
 * Reads the HTML pages under :/help once, on the first call of instance(), and answers from memory
 * after that. Each file becomes a title, keywords and a flat list of lower-case words; search()
 * matches the beginnings of keywords and parts of titles, while findPages() scores whole pages by
 * their words. Results carry page file names, which page() turns back into entries and
 * resourceUrl() into addresses. The pages do not change after construction, so the pointers page()
 * gives stay valid.
 */
#include "platform/help_index.h"

#include "platform/help.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <map>

// The resources of a static library must be registered by name, outside any namespace.
static void registerHelpResources() {
    Q_INIT_RESOURCE(help);
}

namespace zelmora::platform {
namespace {

QString plainText(const QString& html) {
    // Character entities are decoded as the tags go, and each run of white space, line breaks
    // included, becomes one space.
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

QStringList wordsOf(const QString& text) {
    // Splits at whatever is neither a letter nor a digit in any script: "Split-Band 2" gives
    // "split", "band", "2", and "--" gives no words at all. Pages and queries both pass through
    // here, which is what makes their words comparable.
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return text.toLower().split(separators, Qt::SkipEmptyParts);
}

// How many words of `words` begin with `word`.
int countPrefixed(const QStringList& words, const QString& word) {
    return static_cast<int>(std::count_if(words.begin(), words.end(),
                                          [&](const QString& w) { return w.startsWith(word); }));
}

// Whether `words` hold `phrase` word after word, its last word perhaps only begun.
bool holdsPhrase(const QStringList& words, const QStringList& phrase) {
    // A phrase longer than the words never enters the loop and is not held. Asked for "edit mem"
    // in "to edit memory", the match comes at 1: "edit" has to be equal, "mem" only has to begin
    // "memory".
    for (qsizetype at = 0; at + phrase.size() <= words.size(); ++at) {
        bool all = true;
        for (qsizetype i = 0; i < phrase.size() && all; ++i) {
            const QString& w = words[at + i];
            all = i + 1 == phrase.size() ? w.startsWith(phrase[i]) : w == phrase[i];
        }
        if (all) {
            return true;
        }
    }
    return false;
}

HelpPage readPage(const QString& name, const QString& html) {
    HelpPage page{name, {}, {}, {}};
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    // The name attribute has to come before content, both in double quotes; a page that writes
    // them otherwise is read as having no keywords.
    static const QRegularExpression keywords(
        QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    if (const auto m = title.match(html); m.hasMatch()) {
        page.title = plainText(m.captured(1));
    }
    if (const auto m = keywords.match(html); m.hasMatch()) {
        for (const QString& k : m.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString keyword = plainText(k);
            if (!keyword.isEmpty()) {
                page.keywords << keyword;
            }
        }
    }
    static const QRegularExpression head(QStringLiteral("<head>.*?</head>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    QString body = html;
    // The title and the keywords are put in front of the words from their own fields below, so the
    // head is cut before the text is taken.
    body.remove(head);
    page.words = wordsOf(page.title) + wordsOf(page.keywords.join(QLatin1Char(' '))) +
                 wordsOf(plainText(body));
    return page;
}

} // namespace

HelpIndex::HelpIndex() {
    // Has to come before the directory is listed: the pages are found only once their resources
    // are registered.
    registerHelpResources();
    const QDir dir(QStringLiteral(":/help"));
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        // A page that cannot be opened is left out of the index, and the others are still read.
        if (file.open(QIODevice::ReadOnly)) {
            pages_.push_back(readPage(name, QString::fromUtf8(file.readAll())));
        }
    }
}

const HelpIndex& HelpIndex::instance() {
    static const HelpIndex index;
    return index;
}

const HelpPage* HelpIndex::page(const QString& name) const {
    const auto it = std::find_if(pages_.begin(), pages_.end(),
                                 [&](const HelpPage& p) { return p.name == name; });
    return it == pages_.end() ? nullptr : &*it;
}

std::vector<HelpSearchHit> HelpIndex::search(const QString& key) const {
    const QString k = key.trimmed();
    // Keywords in alphabetical order, each with the pages that list it.
    std::multimap<QString, HelpSearchHit> byKeyword;
    for (const HelpPage& p : pages_) {
        for (const QString& keyword : p.keywords) {
            if (keyword.startsWith(k, Qt::CaseInsensitive)) {
                byKeyword.emplace(keyword.toLower(), HelpSearchHit{keyword, p.name});
            }
        }
    }
    std::vector<HelpSearchHit> hits;
    for (const auto& [sortKey, hit] : byKeyword) {
        hits.push_back(hit);
    }
    // An empty key is contained in every title, so without this test the keyword index would end
    // with a list of all pages. A page can appear more than once in the hits, by several keywords
    // or by a keyword and its title.
    if (!k.isEmpty()) {
        for (const HelpPage& p : pages_) {
            if (p.title.contains(k, Qt::CaseInsensitive)) {
                hits.push_back({p.title, p.name});
            }
        }
    }
    return hits;
}

std::vector<HelpPageMatch> HelpIndex::findPages(const QString& query) const {
    const QStringList asked = wordsOf(query);
    std::vector<HelpPageMatch> found;
    if (asked.isEmpty()) {
        return found;
    }
    for (const HelpPage& p : pages_) {
        const QStringList title = wordsOf(p.title);
        std::vector<QStringList> keywords;
        for (const QString& k : p.keywords) {
            keywords.push_back(wordsOf(k));
        }
        // Each asked word adds 20 for each title word it begins, 8 for each keyword that has it,
        // and at most 10 for its count on the page: once in the title, in two keywords and 14
        // times in all makes 20 + 16 + 10 = 46.
        int score = 0;
        bool all = true;
        for (const QString& word : asked) {
            const int anywhere = countPrefixed(p.words, word);
            // The page's words include those of its title and keywords, so zero here means the
            // word is nowhere on it, and one such word rules the page out whatever the others
            // scored.
            if (anywhere == 0) {
                all = false;
                break;
            }
            const int inTitle = countPrefixed(title, word);
            const int inKeywords = static_cast<int>(
                std::count_if(keywords.begin(), keywords.end(),
                              [&](const QStringList& k) { return countPrefixed(k, word) > 0; }));
            // Repeats in the text count, but not so much that a long page outweighs a title.
            score += 20 * inTitle + 8 * inKeywords + std::min(anywhere, 10);
        }
        if (!all) {
            continue;
        }
        // Only the first place that holds the whole query gives its bonus; the three are not added
        // up. A single word is its own phrase and has been counted above, so it gets none.
        if (asked.size() > 1) {
            if (holdsPhrase(title, asked)) {
                score += 40;
            } else if (std::any_of(keywords.begin(), keywords.end(),
                                   [&](const QStringList& k) { return holdsPhrase(k, asked); })) {
                score += 25;
            } else if (holdsPhrase(p.words, asked)) {
                score += 10;
            }
        }
        found.push_back({p.name, score});
    }
    std::stable_sort(
        found.begin(), found.end(), [this](const HelpPageMatch& a, const HelpPageMatch& b) {
            if (a.score != b.score) {
                return a.score > b.score;
            }
            // Equal scores go by title, and equal titles keep the file name order of the pages,
            // since the sort is stable. The pointers are not null: each name was copied from an
            // entry of pages_.
            return page(a.page)->title.compare(page(b.page)->title, Qt::CaseInsensitive) < 0;
        });
    return found;
}

QString HelpIndex::contextPage(int context) {
    static const std::map<int, QString> pages = {
        {help_context::kRead, QStringLiteral("read.html")},
        {help_context::kWrite, QStringLiteral("write.html")},
        {help_context::kWriteCompleted, QStringLiteral("write_completed.html")},
        {help_context::kPageCodes, QStringLiteral("page_codes.html")},
        {help_context::kChannelList, QStringLiteral("channel_list.html")},
        {help_context::kEditMemory, QStringLiteral("edit_memory.html")},
        {help_context::kAutodial, QStringLiteral("autodial.html")},
        {help_context::kPagingOptions, QStringLiteral("paging_options.html")},
        {help_context::kMerge, QStringLiteral("merge.html")},
        {help_context::kEditVfo, QStringLiteral("edit_vfo.html")},
        {help_context::kBankAllocation, QStringLiteral("bank_allocation.html")},
        {help_context::kMenuEnables, QStringLiteral("menu_enables.html")},
        {help_context::kChannelTable, QStringLiteral("channel_table.html")},
        {help_context::kImportChannels, QStringLiteral("channel_exchange.html")},
    };
    const auto it = pages.find(context);
    return it == pages.end() ? contentsPage() : it->second;
}

QString HelpIndex::resourceUrl(const QString& page) {
    return QStringLiteral("qrc:/help/") + page;
}

} // namespace zelmora::platform
