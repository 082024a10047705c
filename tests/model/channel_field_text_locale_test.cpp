// Typed tones and steps take a decimal point whatever the process locale says: the toolkit sets
// the C locale from the environment, and a German desktop's decimal comma must not refuse "88.5".

#include "model/channel_edit_text.h"
#include "model/channel_fields.h"
#include "model/channel_value_texts.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace zelmora {
namespace {

// Runs number parsing under a locale whose decimal sign is a comma. SetUp tries names until one is
// installed and really uses a comma, and skips the test if none does; TearDown puts the earlier
// locale back, also after a skip, so later tests in the process are not affected.
class CommaDecimalLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // With a null name setlocale only reports. The result is copied because later setlocale
        // calls may overwrite the string it points to.
        saved_ = std::setlocale(LC_NUMERIC, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "nl_NL.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr &&
                std::localeconv()->decimal_point[0] == ',') {
                return;
            }
        }
        // A name tried above may have been set although it has no comma.
        std::setlocale(LC_NUMERIC, saved_.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(CommaDecimalLocale, TonesStepsAndCodesAreReadWithAPoint) {
    struct Case {
        ChannelField field;
        const char* text;
        int index;
    };
    // 88.5 Hz is index 8 of the tone table; a whole number, a trailing zero and a leading zero are
    // read too.
    for (const Case& c :
         {Case{ChannelField::Tone, "88.5", 8}, Case{ChannelField::Tone, "67", 0},
          Case{ChannelField::Tone, "250.30", 38},
          Case{ChannelField::Step, "12.5", kTuneStep12_5kHz},
          Case{ChannelField::Step, "5", kTuneStep5kHz}, Case{ChannelField::Dcs, "023", 0}}) {
        EXPECT_EQ(ParseChoice(c.field, c.text), c.index) << c.text;
    }
    // Even where the locale itself writes a comma, the comma is refused.
    EXPECT_EQ(ParseChoice(ChannelField::Tone, "88,5"), std::nullopt);
}

TEST_F(CommaDecimalLocale, EditTakesTheToneAndStepTyped) {
    ChannelEdit edit;
    EXPECT_FALSE(SetFieldFromText(edit, FieldInfo(ChannelField::Tone), "88.5").error);
    EXPECT_EQ(edit.tone, 8);
    EXPECT_FALSE(SetFieldFromText(edit, FieldInfo(ChannelField::Step), "12.5").error);
    EXPECT_EQ(edit.step, kTuneStep12_5kHz);
}

} // namespace
} // namespace zelmora
