#pragma once
// Radio data files for the tests over the stand-in, made in a temporary folder: a new
// document whose image carries a pattern (so a shifted byte shows) and a known alpha tag.

#include "clone_fixtures.h"
#include "model/channel_numbering.h"
#include "model/message_sink.h"
#include "model/new_document.h"
#include "model/rdf_file.h"

#include <QTemporaryDir>
#include <filesystem>
#include <optional>
#include <string>

namespace zelmora::link::testing {

// A pattern document whose channel 1 carries the alpha tag "HOME1", which a read names it by.
inline RadioDocument TaggedPatternDocument(int seed = 0) {
    RadioDocument document = test_support::RadioLikePatternDocument(seed);
    SetAlphaTag(document, 1, "HOME1");
    return document;
}

class RdfFolder {
public:
    std::filesystem::path path(const std::string& name) const {
        return std::filesystem::path(dir_.path().toStdString()) / name;
    }
    std::filesystem::path write(const std::string& name, const RadioDocument& document) const {
        CollectingMessageSink sink;
        const auto file = path(name);
        WriteRadioDataFile(sink, document, file);
        return file;
    }
    static std::optional<RadioDocument> load(const std::filesystem::path& file) {
        CollectingMessageSink sink;
        RadioDocument document;
        if (!LoadRadioDataFile(sink, document, file)) {
            return std::nullopt;
        }
        return document;
    }

private:
    QTemporaryDir dir_;
};

inline QString Q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace zelmora::link::testing
