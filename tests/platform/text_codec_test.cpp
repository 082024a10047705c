// Windows-1252 texts: every byte survives a round trip; what has no byte becomes "?".
#include "platform/text_codec.h"

#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

TEST(TextCodec, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const QString text = fromCp1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1252(text), all);
}

TEST(TextCodec, CharactersMapToTheirBytes) {
    struct Case {
        const char16_t* text;
        const char* bytes;
    };
    const Case cases[] = {
        {u"145.520\u00B1", "145.520\xB1"}, // the plus-minus sign of the offset mark
        {u"\u20AC \u2122 \u0178", "\x80 \x99 \x9F"},
        {u"Gr\u00FC\u00DFe", "Gr\xFC\xDF"
                             "e"},
        {u"\u0416\u4E2D", "??"},  // no byte in the code page
        {u"a\U0001F600b", "a?b"}, // one character outside the basic plane: one "?"
        {u"\xD800x", "?x"},       // a lone surrogate
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(toCp1252(text), std::string(c.bytes)) << text.toStdString();
    }
    EXPECT_EQ(fromCp1252("\x80\xB1"), QString::fromUtf16(u"\u20AC\u00B1"));
}

} // namespace
} // namespace zelmora::platform
