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

inline RadioDocument PatternDocument(std::uint8_t seed = 0) {
    RadioDocument document;
    MakeNewDocument(document);
    const ImageBytes pattern = PatternImage(seed);
    std::copy(pattern.begin(), pattern.end(), document.image().begin());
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
