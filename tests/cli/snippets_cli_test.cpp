/*
 * Tests the snippet command. RunSnippetsCli takes a builder name plus MEMBER=VALUE overrides,
 * writes the built snippet as UTF-8 to the output stream, and returns separate codes for success,
 * bad usage, a builder's conversion error and a failed write. RunCli makes one call with string
 * streams and hands back the code, stdout and stderr together. Expected output is built by calling
 * the same builders directly and passing the result through ToUtf8, so these tests check the
 * command's handling rather than the snippet text. FullStream stands in for an output that fills
 * up.
 */
#include "cli/snippets_cli.h"

#include <gtest/gtest.h>

#include <sstream>

#include "snippets/page_header_footer.h"
#include "snippets/registry.h"
#include "snippets/text_utf.h"

namespace tarnwick {
namespace {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

CliRun RunCli(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = RunSnippetsCli(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(SnippetsCli, WritesTheSnippetByteForByte) {
    const CliRun r = RunCli({"BuildPageSnippet"});
    EXPECT_EQ(r.code, kExitOk);
    // With no overrides, the output must equal the page builder run on the initial values of
    // PageFields.
    EXPECT_EQ(r.out, ToUtf8(BuildPageSnippet(PageOf<PageFields>().Initial())));
    EXPECT_EQ(r.err, "");
}

TEST(SnippetsCli, MembersOverrideInitialTexts) {
    // Split at the first '=': the value may hold '=' and non-ASCII text; members keep their order.
    const CliRun r = RunCli({"BuildHeaderSnippet", "Class=a=b", "Theme=b (灰色)", "Id="});
    ASSERT_EQ(r.code, kExitOk) << r.err;
    // The braced list is in the builder's own field order, not the order of the arguments. The
    // field not named keeps its initial text, and "Id=" gives an empty string rather than the
    // initial one.
    EXPECT_EQ(r.out, ToUtf8(BuildHeaderSnippet({u"b (灰色)", u"No (否)", u"", u"a=b"})));
}

TEST(SnippetsCli, UsageErrorsExitTwoWithNothingOnStdout) {
    struct Case {
        std::vector<std::string> args;
        std::string errHas;
    };
    // Each case must return kExitUsage with nothing on stdout. For an unknown member, the message
    // lists the builder's members in order.
    const Case cases[] = {
        {{}, "Usage:"},
        {{"BuildNothing"}, "unknown builder 'BuildNothing'"},
        {{"BuildPageSnippet", "Colour=red"},
         "no member 'Colour'; its members are Theme, ContentTag, Id, Class"},
        {{"BuildPageSnippet", "Theme"}, "'Theme' is not MEMBER=VALUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errHas);
        const CliRun r = RunCli(c.args);
        EXPECT_EQ(r.code, kExitUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
    }
}

TEST(SnippetsCli, ConversionErrorShowsTheBoxTextAndExitsOne) {
    // "Columns=two" passes the MEMBER=VALUE check, so the failure comes from the builder
    // converting the value. That gives a different code than usage errors, and nothing partial is
    // written to stdout.
    const CliRun r = RunCli({"BuildGridSnippet", "Columns=two"});
    EXPECT_EQ(r.code, kExitBuilderError);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "''two'' is not a valid integer value.\n");
}

// A stream that takes `room` characters and then fails, as a full disk does.
class FullStream : public std::streambuf {
  public:
    explicit FullStream(std::size_t room) : room_(room) {}

  protected:
    // No put buffer is ever set, so every character goes through overflow. Returning eof once
    // room_ reaches 0 makes the ostream fail.
    int_type overflow(int_type c) override {
        if (room_ == 0) return traits_type::eof();
        --room_;
        return traits_type::not_eof(c);
    }

  private:
    std::size_t room_;
};

TEST(SnippetsCli, OutputThatCannotBeWrittenFailsWithAMessage) {
    // With room 0 the first character fails; with room 10 the write fails partway through. Both
    // must be caught and reported with kExitOutputError.
    for (const std::size_t room : {std::size_t{0}, std::size_t{10}}) {
        SCOPED_TRACE(room);
        FullStream full(room);
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(RunSnippetsCli({"BuildPageSnippet"}, out, err), kExitOutputError);
        EXPECT_NE(err.str().find("cannot write the output"), std::string::npos) << err.str();
    }
}

TEST(SnippetsCli, ListNamesEveryBuilderWithItsInitialTexts) {
    const CliRun r = RunCli({"--list"});
    EXPECT_EQ(r.code, kExitOk);
    for (const BuilderEntry& b : Builders())
        EXPECT_NE(r.out.find(std::string(b.name) + "  (page "), std::string::npos) << b.name;
    EXPECT_NE(r.out.find("  ContentTag=Yes (是)\n"), std::string::npos);
    EXPECT_EQ(RunCli({"--help"}).code, kExitOk);
}

}  // namespace
}  // namespace tarnwick
