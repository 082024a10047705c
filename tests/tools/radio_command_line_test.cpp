// The stand-in's command line, its start-up failures and its time limit.

#include "stand_in_fixture.h"
#include "tools/radio/radio_options.h"

namespace zelmora::standin::test {
namespace {

// The words are views of string literals, so they stay valid after the local vector is gone.
std::variant<RadioOptions, HelpRequested, UsageError>
Parse(std::initializer_list<std::string_view> words) {
    const std::vector<std::string_view> arguments(words);
    return ParseRadioCommandLine(arguments);
}

TEST(RadioCommandLine, ReadsModeFileAndOptionsInAnyOrder) {
    // Mixes both ways of giving a value, "--echo-stop-after=7" and "--delay" "10", and puts
    // options before, between and after the mode and the file.
    const auto parsed =
        Parse({"--fast", "receive", "--echo-stop-after=7", "out.rdf", "--delay", "10", "--timeout",
               "0", "--linger", "5", "--stop-after", "3", "--hangup-after", "4", "--no-echo",
               "--wait-enter", "--latency", "16"});
    // Has to be an ASSERT: std::get on a variant holding another alternative throws.
    ASSERT_TRUE(std::holds_alternative<RadioOptions>(parsed));
    const auto& o = std::get<RadioOptions>(parsed);
    EXPECT_EQ(o.mode, RadioMode::Receive);
    EXPECT_EQ(o.file, "out.rdf");
    EXPECT_TRUE(o.fast && o.noEcho && o.waitEnter);
    EXPECT_EQ(o.echoStopAfter, 7u);
    EXPECT_EQ(o.stopAfter, 3u);
    EXPECT_EQ(o.hangupAfter, 4u);
    // Read through a method because the delay depends on the mode when --delay is absent: the
    // defaults test below expects 250 ms for send and 0 for receive.
    EXPECT_EQ(o.startDelay(), std::chrono::milliseconds(10));
    EXPECT_EQ(o.timeout, std::nullopt) << "--timeout 0 means no limit";
    EXPECT_EQ(o.linger, std::chrono::milliseconds(5));
    EXPECT_EQ(o.latency, std::chrono::milliseconds(16));
    const auto none = Parse({"send", "a.rdf", "--latency=0"});
    ASSERT_TRUE(std::holds_alternative<RadioOptions>(none));
    EXPECT_EQ(std::get<RadioOptions>(none).latency, std::nullopt) << "--latency 0: at once";
    const auto damaged =
        Parse({"send", "a.rdf", "--corrupt-pair", "1", "--flip-bits=2", "--seed", "77"});
    ASSERT_TRUE(std::holds_alternative<RadioOptions>(damaged));
    const LineDamage& damage = std::get<RadioOptions>(damaged).damage;
    EXPECT_EQ(damage.corruptPairs, 1u);
    EXPECT_EQ(damage.flippedBits, 2u);
    EXPECT_EQ(damage.seed, 77u);
}

TEST(RadioCommandLine, DefaultsPaceAndGiveUpAfterAMinuteAndOnlyASenderWaitsAfterTheOpen) {
    const auto parsed = Parse({"send", "-name-with-dash.rdf"});
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << "a dash starts an option";
    // The word "--" ends the options, so the next word is taken as the file even though it starts
    // with a dash.
    const auto plain = Parse({"send", "--", "-name-with-dash.rdf"});
    ASSERT_TRUE(std::holds_alternative<RadioOptions>(plain));
    const auto& o = std::get<RadioOptions>(plain);
    EXPECT_EQ(o.file, "-name-with-dash.rdf");
    EXPECT_FALSE(o.fast);
    EXPECT_EQ(o.startDelay(), std::chrono::milliseconds(250));
    const auto receiving = Parse({"receive", "out.rdf"});
    ASSERT_TRUE(std::holds_alternative<RadioOptions>(receiving));
    EXPECT_EQ(std::get<RadioOptions>(receiving).startDelay(), std::chrono::milliseconds(0));
    EXPECT_EQ(o.timeout, std::chrono::seconds(60));
    EXPECT_EQ(o.linger, std::nullopt);
    EXPECT_EQ(o.stopAfter, std::nullopt);
    EXPECT_EQ(o.latency, std::nullopt);
}

// Pins the exact wording of each refusal. The value "-5" is reported as a bad number, not as an
// unknown option, so the word after an option that needs a value is consumed even with a dash. The
// twenty nines exceed the largest unsigned 64-bit number, about 1.8e19, and must be refused rather
// than wrap round.
TEST(RadioCommandLine, RefusesWhatItCannotUse) {
    const struct {
        // Aggregate initialization keeps the arrays behind these lists alive as long as cases
        // itself. Copying the entries into a container that outlives cases would leave the lists
        // dangling.
        std::initializer_list<std::string_view> words;
        std::string_view message;
    } cases[] = {
        {{}, "say what the radio does: send FILE.rdf or receive OUT.rdf"},
        {{"copy", "a.rdf"}, "unknown mode 'copy': use send or receive"},
        {{"send"}, "missing file name after 'send'"},
        {{"send", "a.rdf", "b.rdf"}, "unexpected argument 'b.rdf'"},
        {{"send", "a.rdf", "--slow"}, "unknown option '--slow'"},
        {{"send", "a.rdf", "--delay"}, "option '--delay' needs a value"},
        {{"send", "a.rdf", "--delay", "-5"}, "option '--delay' needs a whole number, not '-5'"},
        {{"send", "a.rdf", "--stop-after=12x"},
         "option '--stop-after' needs a whole number, not '12x'"},
        {{"send", "a.rdf", "--timeout", "99999999999999999999"},
         "the value of '--timeout' is too large"},
        {{"send", "a.rdf", "--fast=yes"}, "option '--fast' takes no value"},
        {{"send", "a.rdf", "--no-echo"}, "option '--no-echo' applies only to receive"},
        {{"send", "a.rdf", "--echo-stop-after", "3"},
         "option '--echo-stop-after' applies only to receive"},
        {{"receive", "a.rdf", "--bad-checksum"}, "option '--bad-checksum' applies only to send"},
        {{"receive", "a.rdf", "--flip-bits", "2"}, "option '--flip-bits' applies only to send"},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.words);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.message;
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
    }
}

using RadioProgram = StandInTest;

TEST_F(RadioProgram, HelpAndUsageErrorsNeedNoDevice) {
    // Runs the process directly because start() asserts that a device was named, and these runs
    // end without one.
    RadioProcess help({"--help"});
    // waitForExit() gives an optional, and an empty one equals no number, so a process that does
    // not end fails the check.
    EXPECT_EQ(help.waitForExit(), 0);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(help.restOfStandardOutput().rfind("Usage: zelmora-radio send FILE.rdf", 0), 0u);

    RadioProcess wrong({"send"});
    EXPECT_EQ(wrong.waitForExit(), 2);
    EXPECT_EQ(wrong.restOfStandardOutput(), "");
    EXPECT_NE(wrong.standardError().find("missing file name after 'send'"), std::string::npos);
    EXPECT_NE(wrong.standardError().find("--help"), std::string::npos);
}

// The empty standard output is the proof that no device was announced before the file was checked.
// File problems end with code 5, apart from the 2 of a usage error.
TEST_F(RadioProgram, FileProblemsAreReportedBeforeTheLineOpens) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"send", (folder_ / "missing.rdf").string()}, "Cannot open file:\n"},
        {{"receive", (folder_ / "no-such-folder" / "out.rdf").string()}, "does not exist"},
        {{"receive", folder_.string()}, "it is a folder"},
    };
    for (const auto& c : cases) {
        RadioProcess radio(c.arguments);
        EXPECT_EQ(radio.waitForExit(), 5) << c.message;
        EXPECT_EQ(radio.restOfStandardOutput(), "");
        EXPECT_NE(radio.standardError().find(c.message), std::string::npos)
            << radio.standardError();
    }
}

TEST_F(RadioProgram, GivesUpWhenNoProgramOpensTheDevice) {
    // The loop variable is a std::string, so the comparison with "send" below is by content and
    // not by pointer.
    for (const std::string mode : {"send", "receive"}) {
        const auto file = mode == "send" ? samplePath_ : folder_ / "out.rdf";
        // There is no connect() on purpose: the device stays unopened and the timeout of one
        // second has to end the run. Each round replaces the process of the one before, which
        // exitCode() has already waited for.
        start({mode, file.string(), "--timeout", "1"});
        EXPECT_EQ(exitCode(), 3) << mode;
        EXPECT_NE(
            radio_->standardError().find("timed out waiting for the program to open " + device_),
            std::string::npos)
            << radio_->standardError();
    }
}

TEST_F(RadioProgram, GivesUpOnAnImageThatStopsComing) {
    // A delay of 0 matters here, since a receiver does not hear bytes sent during its delay and
    // the count of 10 below would be off.
    start({"receive", (folder_ / "out.rdf").string(), "--fast", "--delay", "0", "--timeout", "1"});
    connect();
    const std::vector<std::uint8_t> part(10, 0x55);
    ASSERT_TRUE(client_->write(part));
    // The client is still open, so the silence ends the run with code 3; a program that closes
    // midway gives code 4 instead. The total of 3925 is kStream, the image plus its checksum byte.
    EXPECT_EQ(exitCode(), 3);
    EXPECT_NE(radio_->standardError().find("timed out after 10 of 3925 bytes"), std::string::npos)
        << radio_->standardError();
    // A partial image must leave no file behind.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "out.rdf"));
}

} // namespace
} // namespace zelmora::standin::test
