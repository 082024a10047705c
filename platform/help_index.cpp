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
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

HelpPage readPage(const QString& name, const QString& html) {
    HelpPage page{name, {}, {}};
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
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
    return page;
}

} // namespace

HelpIndex::HelpIndex() {
    registerHelpResources();
    const QDir dir(QStringLiteral(":/help"));
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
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
    if (!k.isEmpty()) {
        for (const HelpPage& p : pages_) {
            if (p.title.contains(k, Qt::CaseInsensitive)) {
                hits.push_back({p.title, p.name});
            }
        }
    }
    return hits;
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
    };
    const auto it = pages.find(context);
    return it == pages.end() ? contentsPage() : it->second;
}

QString HelpIndex::resourceUrl(const QString& page) {
    return QStringLiteral("qrc:/help/") + page;
}

} // namespace zelmora::platform
