// The player's money from the player file: 64-bit amounts, read strictly,
// and figures that cannot be taken left as they are in the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/CIniManager.h"
#include "engine/core/ErrorReporter.h"
#include "engine/players/PlayerFile.h"
#include "support/TableScenario.h"

namespace vd {
namespace {

using test::ReadTextFile;
using test::WriteTextFile;

TEST(PlayerMoney, StoredAmountsAreReadIn64BitsWithinTheAcceptedRange) {
    test::TempFolder home;
    const auto path = home.Path() / "Ann.GAM";
    struct Case {
        const char* stored;
        Money amount;
        int32_t error;  // 0: read
    } const cases[] = {
        {"3000000000", 3000000000, 0},
        {"-250", -250, 0},
        {"1000000000000", kMaxStoredMoney, 0},
        {"-1000000000000", -kMaxStoredMoney, 0},
        {"2.5", 2, 0},
        {"1000000000001", 0, ErrorNumber::InvalidPropertyValue},
        {"99999999999999999999999", 0, ErrorNumber::InvalidPropertyValue},
        {"abc", 0, ErrorNumber::TypeMismatch},
        {"1e3", 0, ErrorNumber::TypeMismatch},
    };
    for (const Case& c : cases) {
        WriteTextFile(path, std::string("[Gambler]\r\nCurrentBalance=") + c.stored + "\r\n");
        const IniSnapshot file = CIniManager(path).Read();
        if (c.error == 0) {
            EXPECT_EQ(ReadPlayerMoney(file, "CurrentBalance"), c.amount) << c.stored;
            continue;
        }
        try {
            ReadPlayerMoney(file, "CurrentBalance");
            ADD_FAILURE() << c.stored << " was taken";
        } catch (const VerdelleError& error) {
            EXPECT_EQ(error.Number(), c.error) << c.stored;
            EXPECT_NE(std::string(error.what()).find("CurrentBalance"), std::string::npos) << error.what();
        }
    }
}

struct PlayerMoneyTable : ::testing::Test {
    test::TableScenario t{5};
    std::filesystem::path file = t.tg.home.Path() / "Data" / "Ann.GAM";

    void PlayerWith(const std::string& entries) {
        WriteTextFile(file, "[Gambler]\r\nName=Ann\r\n" + entries);
        t.st.PlayerFile = std::make_unique<CIniManager>(file);
    }
    std::string Stored(const std::string& key) const { return CIniManager(file).GetSetting("Gambler", key); }
};

// A bank beyond 32 bits is neither clamped nor wrapped: a won hand adds to
// it, and the next game finds the bank whole.
TEST_F(PlayerMoneyTable, ABankBeyond32BitsGrowsWithAWin) {
    PlayerWith("CurrentBalance=3000000000\r\nCurrentStake=100\r\nBalanceHigh=3000000000\r\nBalanceLow=1000\r\n");
    t.Deal(10, {"TS", "9D", "QH", "8C"});  // 20 against 17
    t.table.Stand();
    EXPECT_EQ(t.st.bank.CurrentBalance, 3000000010);
    EXPECT_EQ(Stored("CurrentBalance"), "3000000010");
    EXPECT_EQ(Stored("BalanceHigh"), "3000000010");
    t.table.NewGame();
    EXPECT_EQ(t.st.bank.TableBalance, 100);
    EXPECT_EQ(t.LastMessage().find("broken your bank"), std::string::npos) << t.LastMessage();
    EXPECT_TRUE(t.tg.errors.reports.empty()) << t.tg.errors.reports.front();
}

// A figure that cannot be taken is reported and left as it is: no money comes
// to the table, nothing is written over it, and no broken bank is claimed.
TEST_F(PlayerMoneyTable, FiguresThatCannotBeTakenAreReportedAndKept) {
    const std::string cases[] = {
        "CurrentBalance=1000\r\nCurrentStake=abc\r\n",
        "CurrentBalance=5000000000000\r\nCurrentStake=100\r\n",
        "CurrentBalance=twelve\r\nCurrentStake=100\r\n",
    };
    for (const std::string& entries : cases) {
        test::TableScenario s{5};
        const auto path = s.tg.home.Path() / "Data" / "Ann.GAM";
        WriteTextFile(path, "[Gambler]\r\nName=Ann\r\n" + entries);
        s.st.PlayerFile = std::make_unique<CIniManager>(path);
        const std::string before = ReadTextFile(path);
        s.table.NewGame();
        EXPECT_EQ(s.st.bank.TableBalance, 0) << entries;
        ASSERT_EQ(s.tg.errors.reports.size(), 1u) << entries;
        EXPECT_NE(s.tg.errors.reports[0].find("frmMain.NewGame"), std::string::npos) << s.tg.errors.reports[0];
        EXPECT_EQ(s.LastMessage().find("broken your bank"), std::string::npos) << entries;
        s.table.NewGame();  // a second try, and the closing of the table, write nothing either
        EXPECT_EQ(ReadTextFile(path), before) << entries;
    }
}

}  // namespace
}  // namespace vd
