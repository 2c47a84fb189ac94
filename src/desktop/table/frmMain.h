#pragma once
// The table window: the felt with the cards and chips, the status panel, the
// advice panel, the action buttons, the side-bet areas, the chip rack, the bet
// panel and the menus. It turns mouse, keys and menus into calls of the
// table's engine and draws what the engine tells it (through QtTableView).

#include <QMainWindow>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/platform/PausablePlay.h"
#include "desktop/platform/QtCardLibrary.h"
#include "desktop/platform/QtErrorReporter.h"
#include "desktop/table/QtTableView.h"
#include "desktop/table/TableWidgets.h"
#include "engine/core/ProgramFolder.h"
#include "engine/core/RandomSource.h"
#include "engine/core/TableView.h"
#include "engine/table/TableInput.h"

class QAction;
class QMenu;
class QScrollBar;

namespace vd {

class AutoTestRun;
class SessionPorts;
class GameSession;
class QtMedia;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        // Writes every event of the game to this file (--events).
        std::optional<std::filesystem::path> eventsFile;
        // Cards stacked on the shoe after every new game (testing aid).
        std::string stackText;
        // A fixed seed for the shuffles (tests); none = system entropy.
        std::optional<uint64_t> seed;
    };

    frmMain(const ProgramFolder& folder, Options options = {});
    ~frmMain() override;

    // Form_Load: false when a start-up check failed (StartupFailed); the
    // window must then be closed without being shown.
    bool FormLoad();
    // Shows the window in the state stored under WindowState, at a size and
    // place that fit the screen's available area.
    void ShowAsStored();
    // The splash, shown until the table has been painted (or a message must
    // show first).
    void SetSplash(QWidget* splash);
    void CloseSplash();
    // The notices of the system check (no sound card, 256 colours), shown
    // once the table is on the screen.
    void ShowStartUpNotices();
    // The start-up notice for a machine without sound output: what the
    // player misses there, the sounds and the music.
    static std::string NoSoundCardNotice();
    // A later start of the program asks for this window.
    void BringToFront();

    GameSession& game() { return *game_; }
    QtTableView& view() { return view_; }
    QtCardLibrary& cardLibrary() { return cards_; }
    // The sounds, the music and tmrMidiLoop (none before FormLoad).
    QtMedia* media() { return media_.get(); }

    // Lays out every region for the window's size (also run by the house
    // rules and play set dialogs when they close).
    void FormResize();
    // Redraws the felt (cards, pointer, cut-card marker).
    void Repaint();

    // --- controls ---------------------------------------------------------------
    struct Controls {
        PictureArea* picContainer = nullptr;
        PictureArea* picStatusContainer = nullptr;
        PictureArea* picStatus = nullptr;
        PictureArea* PicDeckStatus = nullptr;
        PictureArea* picAdvice = nullptr;
        PictureArea* picfeltcontainer = nullptr;
        PictureArea* picFelt = nullptr;
        PictureArea* picAction = nullptr;
        PictureArea* picS7 = nullptr;
        PictureArea* PicOU = nullptr;
        PictureArea* picChipArea = nullptr;
        PictureArea* picspacer = nullptr;
        PictureArea* picCurrBet = nullptr;
        PictureArea* pic21spacer = nullptr;

        ShadowLabel* lblCurrentStatus = nullptr;
        ShadowLabel* lblWinsCaption = nullptr;
        ShadowLabel* lblWins = nullptr;
        ShadowLabel* lblCountCaption = nullptr;
        ShadowLabel* lblCurrentCount = nullptr;
        ShadowLabel* lblTrainingCaption = nullptr;
        ShadowLabel* lblTrainingMode = nullptr;
        ShadowLabel* lblPlayerCaption = nullptr;
        ShadowLabel* lblGambler = nullptr;
        ShadowLabel* lblDecks = nullptr;
        ShadowLabel* lblDealerTotal = nullptr;
        ShadowLabel* lblvsCaption = nullptr;
        ShadowLabel* lblPlayerTotal = nullptr;
        ShadowLabel* lblAdvice = nullptr;
        ShadowLabel* lblCurrentBetCaption = nullptr;
        ShadowLabel* lblCurrentBet = nullptr;
        ShadowLabel* lblBalanceCaption = nullptr;
        ShadowLabel* lblCurrentBalance = nullptr;
        ShadowLabel* lblStartNewGame = nullptr;

        ShadowLabel* lblBetAmount_S7 = nullptr;
        ShadowLabel* lblWinner_S7 = nullptr;
        ShadowLabel* lblLost_S7 = nullptr;
        ShadowLabel* lblBetAmount_OU = nullptr;
        ShadowLabel* lblWinner_OU = nullptr;
        ShadowLabel* lblLost_OU = nullptr;
        ShadowLabel* lblOU_X = nullptr;
    };
    // The window's controls, for the layout tests.
    const Controls& Widgets() const { return ui; }

    // What the felt shows besides its picture, in felt pixels.
    struct FeltState {
        QPixmap picture;  // the felt with the cards drawn on it
        QPixmap clean;    // the felt without cards, at the same resolution
        qreal pictureDpr = 0;
        QString dealerRule;  // the rule printed on the felt
        QString payout;      // the BlackJack payout printed on the felt
        bool cutCardShown = false;
        std::optional<QPoint> pointer;
        std::vector<TableView::ChipPicture> betChips, insuranceChips;
        std::map<int32_t, QPixmap> chipPictures;  // by value, at pictureDpr
        QPixmap pointerPicture;
    };
    // The lit or pressed look of a button picture (index 0: plain).
    struct ButtonOverlay {
        int32_t index = 0;
        TableView::ButtonRect rect{};
        TableView::ButtonLook look = TableView::ButtonLook::Lit;
    };
    // What the tests look at: the felt's state and the action buttons' look.
    const FeltState& Felt() const { return felt; }
    const ButtonOverlay& ActionLook() const { return actionLook; }

    // The menu commands, by their captions' plain text ("New Game").
    QAction* MenuAction(const QString& plainCaption) const;

    // The scale the whole table is shown at (table pixels to window pixels);
    // the felt's is the same.
    double TableScale() const;
    double FeltScale() const { return ui.picFelt ? ui.picFelt->Scale() : 1.0; }
    // The scale at which the table fills a window's inner area of that size.
    static double ScaleFor(QSize inner);
    // True when a screen area of that size (logical pixels) holds the table
    // at its least size with a window frame round it.
    static bool TableFitsScreen(QSize available);
    // The advice panel's scroll bar (shown when the advice is taller than the panel).
    QScrollBar* AdviceScrollBar() const { return adviceScroll_; }

    // Keys as the table knows them.
    static TableKey ToTableKey(int qtKey, Qt::KeyboardModifiers modifiers);

    // Applies the status colour to the front labels.
    void ApplyStatusColor();
    // Starts or stops the error label's timer (tmrError).
    void SetErrorTimer(bool running);

    // Runs one user command on the engine as a play whose pauses are timers.
    // Input that arrives while a play pauses waits its turn, in order, until
    // the play has ended; nothing of the user's runs in the middle of a play.
    // The event log is written out after each command. The command is kept
    // until it runs, so it must hold copies, not references to the caller's locals.
    void RunCommand(std::function<void()> command);
    // Runs a command at once, without pauses (its answer is needed now).
    void RunCommandNow(const std::function<void()>& command);
    bool CommandRunning() const { return commandDepth_ > 0 || PausablePlay::Busy(); }
    // Commands that arrived during the play that has just ended run now.
    void PlayEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The view adapter draws what the engine tells it into these controls.
    friend class QtTableView;

    Controls ui;
    FeltState felt;
    ButtonOverlay actionLook, chipLook;

    // The deck gauge and its shuffle marker.
    struct Gauge {
        int32_t percent = 0;
        QString caption;
        double marker = -1;  // fraction of the width; < 0 hidden
    } gauge;

    void BuildPorts(const Options& options);
    void BuildControls();
    void BuildStatusLabels();
    void BuildSideBetLabels();
    void BuildBetPanel();
    void ConnectMouse();
    void SetMenus();
    void ScaleStatusPanel(double scaleX, double scaleY);
    void LayOutTable(bool sideBetShown);
    void UpdateAdviceScroll();
    // Opens the window at a size that fits the screen's available area.
    void SizeToScreen();
    void CentreWindow();
    bool CheckScreenSize();
    bool CheckColorDepth();
    void CheckSystem();
    void Terminate();

    // The felt's picture at the resolution its scale needs.
    void RenderFelt(bool keepCards);
    void PaintFeltOverlay(QPainter& painter);
    void PaintGauge(QPainter& painter);
    void PaintButtonLook(QPainter& painter, const ButtonOverlay& look, bool actionButtons);
    // The lit or pressed rendering of a button picture, painted once per resolution.
    const QPixmap& ButtonFaces(bool actionButtons, bool pressed, qreal dpr);
    // Keys of the table: true when the key reached the table (a menu
    // accelerator never does).
    bool TableKeyPress(QKeyEvent* event);
    bool TableKeyRelease(QKeyEvent* event);
    bool IsMenuAccelerator(const QKeyEvent* event) const;
    // A key that reached the menu bar while no menu is open: true when it
    // went to the table instead.
    bool MenuBarKey(QEvent* event);
    bool OnBetChip(QPointF feltPoint) const;

    void NewGameCommand();
    void StackShoe();
    void ScreenColorsCommand();
    void StatusDoubleClick();
    void Menu(const std::function<void()>& command);

    ProgramFolder folder_;
    std::string stackText_;
    QtCardLibrary cards_;
    QtErrorReporter errors_;
    QtTableView view_;
    std::ofstream eventsOut_;
    std::unique_ptr<SessionPorts> ports_;
    std::unique_ptr<GameSession> game_;
    std::unique_ptr<QtMedia> media_;  // sounds, music and tmrMidiLoop, once loaded
    std::unique_ptr<AutoTestRun> tester_;
    QTimer tmrError_;
    QPointer<QWidget> splash_;
    std::map<QString, QAction*> actions_;
    std::map<std::pair<int, qreal>, QPixmap> buttonFaces_;
    QScrollBar* adviceScroll_ = nullptr;
    // A key press swallowed as a menu accelerator: its release is swallowed too.
    int swallowedKey_ = 0;
    int commandDepth_ = 0;
    // Commands that arrived while a play paused, to run once it has ended.
    std::deque<std::function<void()>> waitingCommands_;
    // Closing was asked for during a play: the play hurries, then the window closes.
    bool closeAfterPlay_ = false;
    bool loaded_ = false;
    bool rescalePending_ = false;
    bool terminated_ = false;
};

}  // namespace vd
