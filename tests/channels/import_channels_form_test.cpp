// The import window's rules without a window: the rows with their fates, the ticks that decide
// which rows take a channel, the placement, and Import as one change.

#include "channels/import_channels_form.h"
#include "model/channel_csv.h"
#include "model/channel_numbering.h"
#include "model/new_document.h"

#include <gtest/gtest.h>

namespace zelmora::channels {
namespace {

using namespace import_id;

// MakeNewDocument fills a document through a reference; returning it by value lets a fixture
// member or a local be initialised in one expression.
RadioDocument NewDocument() {
    RadioDocument document;
    MakeNewDocument(document);
    return document;
}

// A published list: numbered from 0 and past 80, a frequency outside the bands, a long name.
const std::string kList = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq\r\n"
                          "0,Calling,146.520000,,0.600000,,88.5\r\n"
                          "1,Low,52.525000,,,,88.5\r\n"
                          "85,W1AW,147.000000,+,0.600000,Tone,100.0\r\n"
                          "120,Marine Channel 16,156.800000,,,,88.5\r\n";

// GoogleTest builds a new fixture for each TEST_F, so ticks, placement and document changes made
// in one test do not reach the next.
class ImportChannelsFormTest : public ::testing::Test {
protected:
    std::vector<QString> destinations() const {
        std::vector<QString> out;
        for (int i = 0; i < form_.itemCount(kRows); ++i) {
            const QString line = form_.rowText(i);
            out.push_back(line.mid(line.indexOf(QStringLiteral("  "), 40)).trimmed());
        }
        return out;
    }
    std::vector<bool> ticks() const {
        std::vector<bool> out;
        for (int i = 0; i < form_.itemCount(kRows); ++i) {
            out.push_back(form_.isItemSelected(kRows, i));
        }
        return out;
    }
    // Gives one number per row of the list, in list order: the channel for a row whose outcome is
    // Stored, otherwise 0. Channel numbers start at 1, so 0 cannot be mistaken for a destination.
    std::vector<int> channels() const {
        std::vector<int> out;
        for (const ImportRowFate& fate : form_.importResult().rows) {
            out.push_back(fate.outcome == RowOutcome::Stored ? fate.channel : 0);
        }
        return out;
    }

    // Members are initialised in the order they are declared, so document_ and bands_ must stay
    // above form_, whose constructor takes both.
    RadioDocument document_ = NewDocument();
    BandMemory bands_;
    ImportChannelsForm form_{document_, bands_, kList, false};
};

TEST_F(ImportChannelsFormTest, ListsEveryRowWithItsFateAndTicksTheRowsTheRadioCanHold) {
    ASSERT_TRUE(form_.open());
    ASSERT_EQ(form_.itemCount(kRows), 4);
    EXPECT_TRUE(form_.isChecked(kInOrder));
    EXPECT_EQ(form_.text(kStartMemory), "1");
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, true, true}));
    // A row that is not stored uses up no memory: the 52.525 row gives 0 and W1AW behind it takes
    // memory 2, not 3.
    EXPECT_EQ(channels(), (std::vector<int>{1, 0, 2, 3}));
    const QString first = form_.rowText(0);
    EXPECT_TRUE(first.startsWith(QStringLiteral("line 2 "))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("146.520000"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Calling"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("memory 1 (1-01); 'Calling' is cut to 'Calli'")))
        << first.toStdString();
    EXPECT_TRUE(form_.rowText(1).contains(
        QStringLiteral("left out, cannot go: Frequency: 52.525 MHz is outside the radio's bands")))
        << form_.rowText(1).toStdString();
    EXPECT_TRUE(form_.rowText(2).contains(QStringLiteral("Tone 100.0")));
    // The unticked 52.525 row counts as left out, not as one that cannot go, which is why the
    // middle count is 0.
    EXPECT_EQ(form_.text(kSummary), "3 of 4 rows go into the radio, 0 cannot go, 1 left out.");
    EXPECT_EQ(form_.text(kWarnings).toStdString(), "Name cut to 5 characters: rows 2, 5");
}

TEST_F(ImportChannelsFormTest, TicksAndPlacementChangeTheDestinationsAtOnce) {
    ASSERT_TRUE(form_.open());
    // A row ticked that the radio cannot hold says why.
    ASSERT_TRUE(form_.userSetItemSelected(kRows, 1, true));
    EXPECT_TRUE(form_.rowText(1).contains(QStringLiteral(
        "not imported: Frequency: 52.525 MHz is outside the radio's bands (110-180, 300-520 and "
        "800-999 MHz)")))
        << form_.rowText(1).toStdString();
    // Ticking a row that cannot be stored changes its text but takes no memory, so the other
    // destinations stay as they were.
    EXPECT_EQ(channels(), (std::vector<int>{1, 0, 2, 3}));
    // Without the first row's tick the others move up.
    ASSERT_TRUE(form_.userSetItemSelected(kRows, 0, false));
    EXPECT_EQ(channels(), (std::vector<int>{0, 0, 1, 2}));
    EXPECT_TRUE(form_.rowText(0).contains(QStringLiteral("left out")));

    ASSERT_TRUE(form_.userType(kStartMemory, QStringLiteral("70")));
    // Filling in order ends at 70. W1AW takes that memory and Marine Channel 16, ticked as well,
    // gets none.
    EXPECT_EQ(channels(), (std::vector<int>{0, 0, 70, 0}));
    EXPECT_TRUE(form_.rowText(3).contains(QStringLiteral("no memory is left after 70")));
    ASSERT_TRUE(form_.userType(kStartMemory, QStringLiteral("71")));
    // 71 is just past the last permitted start, so Import is disabled and the summary gives the
    // range in place of the counts.
    EXPECT_FALSE(form_.isEnabled(forms::kIdOk));
    EXPECT_EQ(form_.text(kSummary), "The first memory is a number 1 to 70.");
    ASSERT_TRUE(form_.userType(kStartMemory, QStringLiteral("5")));
    EXPECT_TRUE(form_.isEnabled(forms::kIdOk));

    ASSERT_TRUE(form_.userClick(kByLocation));
    EXPECT_FALSE(form_.isEnabled(kStartMemory));
    // No row has a place by location: the first is unticked, the second is outside the bands, and
    // 85 and 120 are above 80. With nothing to store, Import is disabled again.
    EXPECT_EQ(channels(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(form_.rowText(2).contains(
        QStringLiteral("not imported: Location: '85' is not a channel number 1 to 80")));
    EXPECT_FALSE(form_.isEnabled(forms::kIdOk));
    ASSERT_TRUE(form_.userClick(kInOrder));
    // The start of 5 typed earlier survives the switch to location and back, so the two rows that
    // can be stored take 5 and 6.
    EXPECT_EQ(channels(), (std::vector<int>{0, 0, 5, 6}));
}

TEST_F(ImportChannelsFormTest, ImportStoresTheTickedRowsAsOneChangeAndCancelNothing) {
    // A full copy, taken before the form opens, so the comparison after Cancel covers the whole
    // document.
    const RadioDocument before = document_;
    ASSERT_TRUE(form_.open());
    ASSERT_TRUE(form_.userSetItemSelected(kRows, 2, false));
    ASSERT_TRUE(form_.userClick(forms::kIdCancel));
    EXPECT_EQ(document_, before);

    // The first form was closed by Cancel, so Import is tried on a second one over the same, still
    // unchanged document.
    ImportChannelsForm again(document_, bands_, kList, false);
    ASSERT_TRUE(again.open());
    ASSERT_TRUE(again.userSetItemSelected(kRows, 2, false));
    ASSERT_TRUE(again.userClick(forms::kIdOk));
    EXPECT_EQ(again.result(), 1);
    // Frequencies are held in steps of 10 Hz: 146.520000 MHz is 14652000.
    EXPECT_EQ(ChannelAt(document_, 1)->rxFrequency(), 14652000);
    // With W1AW unticked, Marine Channel 16 moves up to memory 2 and memory 3 stays unprogrammed.
    EXPECT_EQ(ChannelAt(document_, 2)->rxFrequency(), 15680000);
    EXPECT_TRUE(ChannelAt(document_, 2)->alphaDisplay());
    EXPECT_FALSE(ChannelAt(document_, 3)->programmed());
    EXPECT_EQ(again.importResult().imported, 2);
}

TEST(ImportChannelsForm, OurExportOpensByLocationAndTheScanLimitBoxTakesRows71To80) {
    RadioDocument document = NewDocument();
    BandMemory bands;
    {
        ImportChannelsForm ours(document, bands, ExportChannelsCsv(document, false), false);
        ASSERT_TRUE(ours.open());
        // The text comes from ExportChannelsCsv, and the form picks location placement for it
        // without a click. The start memory has no part in that placement, so its field is
        // disabled.
        EXPECT_TRUE(ours.isChecked(kByLocation));
        EXPECT_FALSE(ours.isEnabled(kStartMemory));
    }
    const std::string weather = "Location,Frequency\n71,162.55\n72,162.40\n";
    ImportChannelsForm form(document, bands, weather, false);
    ASSERT_TRUE(form.open());
    EXPECT_TRUE(form.isChecked(kInOrder));
    // Placed in order, the Location of 71 is ignored and the row goes to memory 1. Once the scan
    // limit box is ticked, the same Location decides: 71 goes to PS-1L and 72 to PS-1H.
    EXPECT_TRUE(form.rowText(0).contains(QStringLiteral("memory 1 (1-01)")));
    ASSERT_TRUE(form.userClick(kScanLimits));
    EXPECT_TRUE(form.rowText(0).contains(QStringLiteral("scan limit PS-1L")))
        << form.rowText(0).toStdString();
    EXPECT_TRUE(form.rowText(1).contains(QStringLiteral("scan limit PS-1H")));
}

} // namespace
} // namespace zelmora::channels
