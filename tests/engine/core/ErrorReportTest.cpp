// The error report: its exact text, the silent automation errors, and the
// report of the exception in flight with its number and line.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Game.h"
#include "engine/core/Version.h"
#include "support/TestGame.h"

namespace vd {
namespace {

TEST(ErrorReportTest, ReportTextIsExact) {
    const std::string expected = std::string(
                                     "Error # 53 at Line 120\r\n"
                                     "File not found\r\n"
                                     "This error occurred in Verdelle Version ") +
                                 kVersion +
                                 " (Org.)\r\n"
                                 "Module cDeck.Deal.\r\n"
                                 "\r\n"
                                 "Please inform the author of this error at...\r\n"
                                 "Email: " +
                                 kReportEmail + "\r\n";
    EXPECT_EQ(Game::BuildErrorReport("cDeck.Deal", 53, "File not found", 120), expected);

    const std::string withoutLine = Game::BuildErrorReport("frmMain.NewHand", 91, "Object variable not set", 0);
    EXPECT_EQ(withoutLine.substr(0, withoutLine.find("\r\n")), "Error # 91");

    EXPECT_EQ(Game::ErrorReportNotice(),
              "This message has been copied to your clipboard for your convenience.\r\n"
              "You simply need to create a new email message and click Paste in the body the of the message.\r\n"
              "\r\n"
              "Thank You. Your time is very much appreciated.");
}

class SplashWatchingReporter : public test::RecordingErrorReporter {
public:
    int splashClosed = 0;
    std::vector<std::string> notices;
    void CloseSplash() override { ++splashClosed; }
    void ShowReport(const std::string& report, const std::string& notice) override {
        RecordingErrorReporter::ShowReport(report, notice);
        notices.push_back(notice);
    }
};

TEST(ErrorReportTest, AutomationErrorsCloseTheSplashButShowNothing) {
    test::TempFolder home;
    test::RecordingTableView view;
    test::RecordingCardLibrary cards;
    SplashWatchingReporter errors;
    Mt64RandomSource random(1);
    Game game(Ports{view, cards, errors, random}, ProgramFolder(home.Path()));

    game.ReportError("frmMain.Agent", 440, "Automation error");
    game.ReportError("frmMain.Agent", static_cast<int32_t>(0x800706BA), "The RPC server is unavailable");
    EXPECT_TRUE(errors.reports.empty());
    EXPECT_EQ(errors.splashClosed, 2);

    game.ReportError("cDeck.Shuffle", 9, "Subscript out of range", 12);
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_EQ(errors.reports[0], Game::BuildErrorReport("cDeck.Shuffle", 9, "Subscript out of range", 12));
    EXPECT_EQ(errors.notices[0], Game::ErrorReportNotice());
    EXPECT_EQ(errors.splashClosed, 3);
}

// The first line of the only report: "Error # N at Line L".
std::string FirstLine(const test::TestGame& g) {
    if (g.errors.reports.size() != 1) return "reports: " + std::to_string(g.errors.reports.size());
    const std::string& report = g.errors.reports[0];
    return report.substr(0, report.find("\r\n"));
}

std::string SecondLine(const test::TestGame& g) {
    const std::string& report = g.errors.reports.at(0);
    const size_t start = report.find("\r\n") + 2;
    return report.substr(start, report.find("\r\n", start) - start);
}

TEST(ErrorReportTest, VerdelleErrorKeepsTheLineOfItsThrow) {
    test::TestGame g;
    int thrownAt = 0;
    try {
        thrownAt = __LINE__ + 1;
        throw VerdelleError(ErrorNumber::FileNotFound, "File not found");
    } catch (...) {
        g.game->ReportCurrentException("cDeck.Deal");
    }
    EXPECT_EQ(FirstLine(g), "Error # 53 at Line " + std::to_string(thrownAt));
    EXPECT_EQ(SecondLine(g), "File not found");
    EXPECT_NE(g.errors.reports[0].find("Module cDeck.Deal.\r\n"), std::string::npos);
}

TEST(ErrorReportTest, OtherExceptionsGiveTheirNumberAndTheLineOfTheHandler) {
    struct Case {
        std::function<void()> fail;
        std::string firstLinePrefix;
        std::string description;
    } cases[] = {
        {[] { throw std::bad_alloc(); }, "Error # 7 at Line ", "Out of memory"},
        {[] { throw std::out_of_range("vector::at"); }, "Error # 5 at Line ", "vector::at"},
        {[] { throw 42; }, "Error # 5 at Line ", "Unknown error"},
    };
    for (const auto& c : cases) {
        test::TestGame g;
        int handlerAt = 0;
        try {
            c.fail();
        } catch (...) {
            handlerAt = __LINE__ + 1;
            g.game->ReportCurrentException("frmMain.NewHand");
        }
        EXPECT_EQ(FirstLine(g), c.firstLinePrefix + std::to_string(handlerAt));
        EXPECT_EQ(SecondLine(g), c.description);
    }
}

TEST(ErrorReportTest, ReportingWithNoExceptionInFlightDoesNotEndTheProgram) {
    test::TestGame g;
    g.game->ReportCurrentException("theGame.Nothing");
    EXPECT_EQ(SecondLine(g), "Unknown error");
}

// Procedures mark themselves and let failures pass; the command that ran them
// reports once, naming the innermost marked procedure the failure left.
TEST(ErrorBoundaryTest, TheCommandReportsOnceUnderTheProcedureThatFailed) {
    static int innerMarkedAt = 0, thrownAt = 0;
    auto inner = [](bool verdelleError) {
        innerMarkedAt = __LINE__ + 1;
        const ProcedureScope marked("cDeck.Shuffle");
        thrownAt = __LINE__ + 1;
        if (verdelleError) throw VerdelleError(ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
        throw std::runtime_error("the shoe is gone");
    };
    auto quiet = [] { const ProcedureScope marked("frmMain.ResetFelt"); };
    struct Case {
        const char* what;
        std::function<void(decltype(inner)&, decltype(quiet)&)> body;
        std::string module;
        std::string firstLine;  // "" to skip; "@inner", "@throw" or "@command"
    };
    const Case cases[] = {
        {"a marked procedure fails under another",
         [](auto& in, auto&) {
             const ProcedureScope outer("frmMain.NewHand");
             in(true);
         },
         "cDeck.Shuffle", "@throw"},
        {"a failure without its own line takes the line of the mark", [](auto& in, auto&) { in(false); },
         "cDeck.Shuffle", "@inner"},
        {"a failure outside every marked procedure names the command",
         [](auto&, auto&) { throw std::runtime_error("the felt is gone"); }, "frmMain.HotKeyUp", "@command"},
        {"a failure dealt with earlier is not named again",
         [](auto& in, auto& q) {
             try {
                 in(true);
             } catch (const VerdelleError&) {
                 // This failure is expected here and handled.
             }
             q();
             throw std::runtime_error("the felt is gone");
         },
         "frmMain.HotKeyUp", ""},
    };
    for (const Case& c : cases) {
        test::TestGame g;
        const int commandAt = __LINE__ + 1;
        const bool ran = RunCommand(*g.game, "frmMain.HotKeyUp", [&] { c.body(inner, quiet); });
        EXPECT_FALSE(ran) << c.what;
        ASSERT_EQ(g.errors.reports.size(), 1u) << c.what;
        EXPECT_NE(g.errors.reports[0].find("Module " + c.module + ".\r\n"), std::string::npos)
            << c.what << ": " << g.errors.reports[0];
        const std::string first = c.firstLine;
        const int line = first == "@inner" ? innerMarkedAt : first == "@throw" ? thrownAt : commandAt;
        if (!first.empty()) {
            EXPECT_EQ(FirstLine(g).substr(FirstLine(g).rfind(' ') + 1), std::to_string(line)) << c.what;
        }
    }

    test::TestGame g;
    EXPECT_TRUE(RunCommand(*g.game, "frmMain.HotKeyUp", [&] { quiet(); }));
    EXPECT_TRUE(g.errors.reports.empty());
}

TEST(ErrorBoundaryTest, ObjectNotSetIsOneErrorWithTheLineOfItsThrow) {
    test::TestGame g;
    const int thrownAt = __LINE__ + 1;
    RunCommand(*g.game, "frmMain.DoubleDown", [] { throw ObjectNotSet(); });
    EXPECT_EQ(FirstLine(g), "Error # 91 at Line " + std::to_string(thrownAt));
    EXPECT_EQ(SecondLine(g), "Object variable or With block variable not set");
    EXPECT_NE(g.errors.reports[0].find("Module frmMain.DoubleDown."), std::string::npos);
}

}  // namespace
}  // namespace vd
