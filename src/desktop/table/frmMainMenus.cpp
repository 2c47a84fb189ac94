// The table window's menus and their commands. Every command does nothing
// while the dealer plays.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "desktop/counting/frmCardCounting.h"
#include "desktop/counting/frmFlashCards.h"
#include "desktop/media/HelpKey.h"
#include "desktop/media/frmAbout.h"
#include "desktop/media/frmColorPicker.h"
#include "desktop/paint/MenuIcons.h"
#include "desktop/platform/WebLinks.h"
#include "desktop/players/frmBank.h"
#include "desktop/players/frmStakeCalculator.h"
#include "desktop/rules/QtFileChooser.h"
#include "desktop/rules/frmGameOptions.h"
#include "desktop/rules/frmHouseRules.h"
#include "desktop/rules/frmPlaySets.h"
#include "desktop/simulation/frmSimulator.h"
#include "desktop/table/frmMain.h"
#include "desktop/training/frmDrills.h"
#include "desktop/training/frmErrorLog.h"
#include "desktop/training/frmIndexPlays.h"
#include "desktop/training/frmStrategy.h"
#include "engine/analysis/GameInPlay.h"
#include "engine/core/EventLog.h"
#include "engine/core/SettingsTable.h"
#include "engine/core/cDeck.h"
#include "engine/session/GameOptionsMedia.h"
#include "engine/session/GameSession.h"
#include "engine/session/TableStartUp.h"
#include "engine/table/Table.h"
#include "engine/training/ErrorLogging.h"
#include "engine/training/PlayAdvisor.h"

namespace vd {

namespace {

QString PlainCaption(QString caption) {
    caption.replace(QLatin1String("&&"), QLatin1String("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption;
}

}  // namespace

QAction* frmMain::MenuAction(const QString& plainCaption) const {
    auto found = actions_.find(plainCaption);
    return found == actions_.end() ? nullptr : found->second;
}

void frmMain::Menu(const std::function<void()>& command) {
    if (!loaded_) return;
    // An item chosen while a play pauses waits for the play's end, as a key does.
    if (PausablePlay::Busy() && !PausablePlay::OnPlayStack()) {
        RunCommand(command);
        return;
    }
    if (game_->DealerIsPlaying() || CommandRunning()) return;
    RunCommand(command);
}

void frmMain::SetMenus() {
    const QString title = QString::fromStdString(game_->st.Title);
    // An item with its icon; a command, or none for a window not there yet
    // (the item stays visible, disabled).
    auto item = [this](QMenu* menu, const QString& caption, const char* icon, std::function<void()> command,
                       const QKeySequence& shortcut = {}) {
        QAction* action = menu->addAction(MenuIcon(QString::fromLatin1(icon)), caption);
        if (!shortcut.isEmpty()) {
            action->setShortcut(shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        if (command)
            connect(action, &QAction::triggered, this, [this, command] { Menu(command); });
        else
            action->setEnabled(false);
        actions_[PlainCaption(caption)] = action;
        return action;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    item(
        file, QStringLiteral("&New Game"), "Star", [this] { NewGameCommand(); }, QKeySequence(Qt::CTRL | Qt::Key_N));
    item(
        file, QStringLiteral("B&ank && Players"), "Bank",
        [this] { RunBank(this, *game_, [this] { NewGameCommand(); }); }, QKeySequence(Qt::CTRL | Qt::Key_A));
    file->addSeparator();
    // Exit closes the window outside any command, so that closing asks its question.
    QAction* exitItem = item(
        file, QStringLiteral("E&xit"), "Delete", [] {}, QKeySequence(Qt::CTRL | Qt::Key_X));
    exitItem->disconnect(this);
    connect(exitItem, &QAction::triggered, this, [this] {
        // Closing waits for a play under way (see closeEvent).
        close();
    });

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    // The rules dialogs choose their files with the program's own file chooser.
    item(options, QStringLiteral("&House Rules"), "Rules", [this] {
        QtFileChooser chooser(this, *game_);
        ShowHouseRules(this, *game_, chooser);
    });
    item(options, QStringLiteral("&Game Options"), "Folder", [this] {
        QtFileChooser chooser(this, *game_);
        GameOptionsMedia media(game_->media());
        ShowGameOptions(this, *game_, chooser, media, cards_);
    });
    item(options, QStringLiteral("&Play Sets"), "Dice", [this] {
        QtFileChooser chooser(this, *game_);
        ShowPlaySets(this, *game_, chooser, [this] { NewGameCommand(); });
    });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("Too&ls"));
    item(tools, QStringLiteral("&Play Stake Calculator..."), "Calc", [this] {
        // The trip's expectation starts from the exact value of the rules in force.
        const auto exact = analysis::ExactExpectationPercent(game_->st);
        RunStakeCalculator(this, *game_, exact.value_or(StakeCalculator::kDefaultExpectationPercent));
    });
    item(tools, QStringLiteral("&Simulator..."), "Calc", [this] { ShowSimulator(this, *game_); });
    item(tools, QStringLiteral("Screen &Colors..."), "Colors", [this] { ScreenColorsCommand(); });

    QMenu* training = menuBar()->addMenu(QStringLiteral("&Training"));
    item(training, QStringLiteral("Select/Create &Basic Strategies"), "Strategy",
         [this] { RunStrategyEditor(*game_, this); });
    item(training, QStringLiteral("Strategy &Drills"), "Star", [this] { RunDrills(*game_, cards_, this); });
    // The exact values beside the advice: a switch kept in the settings.
    QAction* playValues = item(training, QStringLiteral("Show the &Value of Each Play"), "Calc",
                               [this] { SetShowPlayValues(*game_, !game_->st.options.ShowPlayValues); });
    // A checkable item carries no icon: the style draws its check mark in the
    // icon's place, so the item shows whether it is on.
    playValues->setIcon(QIcon());
    playValues->setCheckable(true);
    connect(training, &QMenu::aboutToShow, this,
            [this, playValues] { playValues->setChecked(game_->st.options.ShowPlayValues); });
    QMenu* counting = training->addMenu(MenuIcon(QStringLiteral("Cards")), QStringLiteral("&Card Counting"));
    item(counting, QStringLiteral("Counting &Systems"), "Star", [this] { RunCardCounting(*game_, this); });
    item(counting, QStringLiteral("&Flash Cards"), "Cards", [this] { RunFlashCards(*game_, cards_, this); });
    item(training, QStringLiteral("&Index Plays"), "Note", [this] { RunIndexPlays(*game_, this); });
    QMenu* logging = training->addMenu(MenuIcon(QStringLiteral("Note")), QStringLiteral("&Error  Logging"));
    item(logging, QStringLiteral("&Start Logging"), "Star", [this] { StartErrorLogging(*game_); });
    item(
        logging, QStringLiteral("&View Log"), "Note",
        [this] {
            RunErrorLog(*game_, this);
            repaint();
        },
        QKeySequence(Qt::CTRL | Qt::Key_V));
    item(logging, QStringLiteral("S&top Logging"), "Delete", [this] { StopErrorLogging(*game_); });

    // F1 opens the table's own topic; Help > Contents the list of every topic.
    InstallHelpKey(this, HelpTopicId::Table);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    item(help, QStringLiteral("&Contents..."), "Book", [this] { ShowHelp(HelpTopicId::Contents, this); });
    item(help, QStringLiteral("&About ") + title, "Vd", [this, title] { RunAboutBox(this, folder_, title); });
    help->addSeparator();
    item(help, title + QStringLiteral(" on the &Web"), "Globe",
         [this] { OpenWebPage(QString::fromLatin1(kProductPageAddress), this); });
    item(help, QStringLiteral("&Blackjack at the Wizard of Odds"), "Star",
         [this] { OpenWebPage(QString::fromLatin1(kBlackjackInfoAddress), this); });
}

void frmMain::NewGameCommand() {
    game_->table().NewGame();
    StackShoe();
}

// Testing aid: the cards named in VERDELLE_STACK go on top of every new shoe.
void frmMain::StackShoe() {
    if (stackText_.empty() || !game_->st.Shoe) return;
    std::vector<cDeck::StackedCard> cards;
    std::string bad;
    if (!ParseStackText(stackText_, cards, bad)) {
        game_->view.ShowMessageBox("Attention", "VERDELLE_STACK: not a card: " + bad, MessageIcon::Warning);
        stackText_.clear();
        return;
    }
    game_->st.Shoe->Stack(cards);
}

void frmMain::ScreenColorsCommand() {
    const std::optional<uint32_t> color = ChooseColor(this);
    if (!color) return;
    GameState& st = game_->st;
    st.options.ColorStatus = *color;
    SaveSettingOf(*game_, &GameState::Options::ColorStatus, st.ProgramSettings);
    game_->ApplyStatusColor(*color);
}

}  // namespace vd
