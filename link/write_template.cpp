/*
 * Picks the template file for a clone write, copies its radio-specific bytes into the outgoing
 * image and words the name under which it is shown. ChooseTemplate settles on a path and notes
 * when a read backup stands in, and TemplateChoiceText turns that note into the shown text.
 * UseTemplateFile loads a path and passes the loaded image to ApplyTemplate.
 */
#include "link/write_template.h"

#include "link/clone_messages.h"
#include "model/image_map.h"
#include "model/rdf_file.h"

#include <algorithm>
#include <array>

namespace zelmora::link {

namespace {

struct TemplateRegion {
    std::size_t offset;
    std::size_t size;
};

constexpr std::array<TemplateRegion, 2> kTemplateRegions{{
    {img::kTemplateBytes, img::kTemplateBytesSize},
    {img::kTemplateWord, img::kTemplateWordSize},
}};

} // namespace

// Each region keeps its offset, so both images must have the same layout; bytes outside the
// regions stay as they are in the destination.
void ApplyTemplate(CloneImage destination, ConstCloneImage templateImage) {
    for (const auto& region : kTemplateRegions) {
        std::copy_n(templateImage.begin() + region.offset, region.size,
                    destination.begin() + region.offset);
    }
}

TemplateStep UseTemplateFile(MessageSink& sink, bool useTemplate,
                             const std::filesystem::path& templatePath, CloneImage image) {
    if (!useTemplate) {
        return TemplateStep::NotUsed;
    }
    if (templatePath.empty()) {
        // Not an error of the file: the box has no icon.
        sink.show(Message{std::string(kNoTemplateFile), std::string(kZelmoraCaption),
                          MessageIcon::None, MessageButtons::Ok, -1});
        return TemplateStep::Refused;
    }
    // The file is loaded into a document of its own, so a failed load leaves the outgoing image
    // untouched.
    RadioDocument templateDocument;
    if (!LoadRadioDataFile(sink, templateDocument, templatePath)) {
        return TemplateStep::Refused;
    }
    ApplyTemplate(image, templateDocument.image());
    return TemplateStep::Applied;
}

TemplateChoice ChooseTemplate(const std::filesystem::path& chosen,
                              const std::filesystem::path& backupFolder) {
    // With an error code, exists returns false instead of throwing when the path cannot be
    // examined, so such a path counts as gone and a backup is tried.
    std::error_code error;
    if (!chosen.empty() && std::filesystem::exists(chosen, error)) {
        return {chosen, std::nullopt};
    }
    if (const auto backup = NewestReadBackup(backupFolder)) {
        return {backup->file, backup->stamp};
    }
    return {chosen, std::nullopt};
}

std::string TemplateChoiceText(const TemplateChoice& choice) {
    return choice.readOn ? ReadBackupDescription(*choice.readOn) : TemplateDisplayName(choice.path);
}

namespace {

constexpr std::size_t kShownCharacters = 30;

bool IsSeparator(char8_t c) {
#ifdef _WIN32
    return c == u8'\\' || c == u8'/';
#else
    return c == u8'/';
#endif
}

bool IsContinuationByte(char8_t c) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits tell them from the
    // first byte of a character.
    return (c & 0xC0) == 0x80;
}

} // namespace

std::string TemplateDisplayName(const std::filesystem::path& templatePath) {
    const std::u8string text = templatePath.u8string();
    std::u8string shown;
    const auto separator =
        std::find_if(text.rbegin(), text.rend(), [](char8_t c) { return IsSeparator(c); });
    if (separator != text.rend()) {
        // base() of the reverse iterator points just past the separator, so "/a/b.rdf" gives
        // "b.rdf"; a path that ends in a separator gives an empty name.
        shown.assign(separator.base(), text.end());
    } else {
        // Counted in characters, not bytes: never cut a character in two.
        std::size_t characters = 0;
        std::size_t start = text.size();
        // Each pass finds the first byte of the character before start, but start moves there only
        // after the limit check. With 31 characters the loop stops on the 31st from the end and
        // start stays at the 30th; with 30 or fewer it runs down to 0 and the whole text is shown.
        while (start > 0) {
            std::size_t begin = start - 1;
            while (begin > 0 && IsContinuationByte(text[begin])) {
                --begin;
            }
            if (characters == kShownCharacters) {
                break;
            }
            ++characters;
            start = begin;
        }
        shown = text.substr(start);
    }
    return std::string(shown.begin(), shown.end());
}

} // namespace zelmora::link
