// The table window: its controls, its loading with the system checks, the
// mouse and keys handed to the engine, and closing.
#include "desktop/table/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

#include "desktop/media/QtMedia.h"
#include "desktop/media/frmMessage.h"
#include "desktop/paint/PaintHelpers.h"
#include "desktop/paint/TablePictures.h"
#include "desktop/platform/ScreenSettings.h"
#include "desktop/table/TableLayout.h"
#include "engine/core/EventLog.h"
#include "engine/core/cDeck.h"
#include "engine/counting/LiveCount.h"
#include "engine/media/GameMedia.h"
#include "engine/session/AutoTestRun.h"
#include "engine/session/GameSession.h"
#include "engine/session/SessionPorts.h"
#include "engine/session/TableStartUp.h"
#include "engine/table/BetChips.h"
#include "engine/table/SideBets.h"
#include "engine/table/Table.h"
#include "engine/table/TableControls.h"
#include "engine/training/ErrorLogging.h"

namespace vd {

namespace {

// Texts are laid out for 96 dots per inch in pixel sizes, so they keep their
// places on the pictures at every screen resolution.
QFont LabelFont(qreal pixels, bool bold = true) { return paint::DejaVu(pixels, bold); }

MouseButton ToMouseButton(Qt::MouseButton button, bool& known) {
    known = true;
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            known = false;
            return MouseButton::Left;
    }
}

bool Shifted(Qt::KeyboardModifiers modifiers) {
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
}

int Whole(double value) { return static_cast<int>(std::lround(value)); }

// The picture of a file in the program folder, or the painted one.
QPixmap Picture(const ProgramFolder& folder, const char* storedRef, const std::function<QPixmap()>& painter) {
    return TablePictures::LoadPictureOrPaint(folder, storedRef, painter);
}

}  // namespace

frmMain::frmMain(const ProgramFolder& folder, Options options)
    : folder_(folder), stackText_(options.stackText), errors_(this), view_(*this) {
    setObjectName(QStringLiteral("frmMain"));
    BuildPorts(options);
    setWindowTitle(QString::fromStdString(game_->st.Title));
    BuildControls();
    SetMenus();
    ConnectMouse();
    tmrError_.setInterval(1000);
    // The error label flashes on during a play's pauses, as the screen's own business.
    connect(&tmrError_, &QTimer::timeout, this, [this] { RunCommandNow([this] { ErrorLabelTick(*game_); }); });
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(TableLayout::kMinimumWindow);
    menuBar()->installEventFilter(this);
    SizeToScreen();
}

frmMain::~frmMain() {
    // A play still paused ends now, while everything it draws on is here;
    // what waited for it is dropped.
    waitingCommands_.clear();
    PausablePlay::FinishNow();
    // The card library must not draw into the felt once the window is gone.
    cards_.RemoveSurface(CardSurface::Felt);
}

void frmMain::SetSplash(QWidget* splash) {
    splash_ = splash;
    errors_.SetSplash(splash);
}

void frmMain::CloseSplash() {
    if (splash_) splash_->close();
    splash_ = nullptr;
}

void frmMain::BringToFront() {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void frmMain::BuildPorts(const Options& options) {
    if (options.eventsFile) eventsOut_.open(*options.eventsFile, std::ios::out | std::ios::trunc | std::ios::binary);
    ports_ = std::make_unique<SessionPorts>(SessionPorts::Screen{&view_, &cards_, &errors_},
                                            options.eventsFile ? &eventsOut_ : nullptr, options.seed);
    game_ = std::make_unique<GameSession>(ports_->ports(), folder_);
    tester_ = std::make_unique<AutoTestRun>(*game_);
}

// --- controls ----------------------------------------------------------------------

void frmMain::BuildControls() {
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("frmMainArea"));
    form->setAutoFillBackground(true);
    QPalette black = form->palette();
    black.setColor(QPalette::Window, QColor(6, 8, 6));
    form->setPalette(black);
    setCentralWidget(form);

    ui.picContainer = new PictureArea(form, QStringLiteral("picContainer"));
    ui.picContainer->fill = Qt::black;
    ui.picContainer->SetBaseGeometry(QRectF(QPointF(0, 0), QSizeF(TableLayout::kTable)));

    const ProgramFolder folder = folder_;
    auto statusTile = [folder](qreal dpr) {
        return Picture(folder, TablePictures::kStatusBackgroundFile,
                       [dpr] { return TablePictures::StatusBackgroundTile(dpr); });
    };
    ui.picStatusContainer = new PictureArea(ui.picContainer, QStringLiteral("picStatusContainer"));
    ui.picStatusContainer->renderTile = statusTile;
    ui.picStatus = new PictureArea(ui.picStatusContainer, QStringLiteral("picStatus"));
    ui.picStatus->renderPicture = [](qreal dpr) { return TablePictures::StatusPanel(dpr); };
    ui.picStatus->SetBaseGeometry(QRectF(QPointF(0, 0), QSizeF(TablePictures::kStatusPanelSize)));
    ui.PicDeckStatus = new PictureArea(ui.picStatus, QStringLiteral("PicDeckStatus"));
    ui.PicDeckStatus->SetBaseGeometry(QRectF(12, 48, 136, 14));
    ui.PicDeckStatus->overlay = [this](QPainter& painter) { PaintGauge(painter); };
    ui.picAdvice = new PictureArea(ui.picStatusContainer, QStringLiteral("picAdvice"));
    ui.picAdvice->overlay = [this](QPainter& painter) {
        const QRectF area = QRectF(QPointF(0, 0), ui.picAdvice->BaseGeometry().size()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(QColor(210, 170, 80, 150), 1));
        painter.setBrush(QColor(0, 0, 0, 150));
        painter.drawRoundedRect(area, 5, 5);
    };

    ui.picfeltcontainer = new PictureArea(ui.picContainer, QStringLiteral("picfeltcontainer"));
    ui.picfeltcontainer->renderTile = [folder](qreal dpr) {
        return Picture(folder, TablePictures::kFeltBackgroundFile,
                       [dpr] { return TablePictures::FeltBackgroundTile(dpr); });
    };
    ui.picFelt = new PictureArea(ui.picfeltcontainer, QStringLiteral("picFelt"));
    ui.picFelt->SetBaseGeometry(QRectF(QPointF(0, 0), QSizeF(TablePictures::kFeltSize)));
    ui.picFelt->overlay = [this](QPainter& painter) { PaintFeltOverlay(painter); };

    ui.picAction = new PictureArea(ui.picContainer, QStringLiteral("picAction"));
    ui.picAction->renderPicture = [](qreal dpr) { return TablePictures::ActionButtons(vd::ButtonLook::Plain, dpr); };
    ui.picAction->SetBaseGeometry(QRectF(QPointF(0, 0), QSizeF(TablePictures::kActionButtonsSize)));
    ui.picAction->overlay = [this](QPainter& painter) { PaintButtonLook(painter, actionLook, true); };

    ui.picS7 = new PictureArea(ui.picContainer, QStringLiteral("picS7"));
    ui.picS7->renderPicture = [](qreal dpr) { return TablePictures::SuperSevensArea(dpr); };
    ui.picS7->SetBaseGeometry(QRectF(QPointF(0, 0), QSizeF(TablePictures::kSideBetAreaSize)));
    ui.picS7->hide();
    ui.PicOU = new PictureArea(ui.picContainer, QStringLiteral("PicOU"));
    ui.PicOU->renderPicture = [](qreal dpr) { return TablePictures::OverUnderArea(dpr); };
    ui.PicOU->SetBaseGeometry(QRectF(QPointF(0, 0), QSizeF(TablePictures::kSideBetAreaSize)));
    ui.PicOU->hide();

    ui.picChipArea = new PictureArea(ui.picContainer, QStringLiteral("picChipArea"));
    ui.picChipArea->renderPicture = [](qreal dpr) { return TablePictures::ChipRack(vd::ButtonLook::Plain, dpr); };
    ui.picChipArea->SetBaseGeometry(QRectF(QPointF(0, 0), QSizeF(TablePictures::kChipRackSize)));
    ui.picChipArea->overlay = [this](QPainter& painter) { PaintButtonLook(painter, chipLook, false); };

    ui.picspacer = new PictureArea(ui.picContainer, QStringLiteral("picspacer"));
    ui.picspacer->renderTile = statusTile;
    ui.picCurrBet = new PictureArea(ui.picspacer, QStringLiteral("picCurrBet"));
    ui.picCurrBet->renderPicture = [](qreal dpr) { return TablePictures::BetPanel(dpr); };
    ui.picCurrBet->SetBaseGeometry(QRectF(QPointF(0, 0), QSizeF(TablePictures::kBetPanelSize)));
    ui.pic21spacer = new PictureArea(ui.picspacer, QStringLiteral("pic21spacer"));
    ui.pic21spacer->renderPicture = [](qreal dpr) { return TablePictures::Decoration(dpr); };
    ui.pic21spacer->SetBaseGeometry(QRectF(QPointF(0, 0), QSizeF(TablePictures::kDecorationSize)));

    BuildStatusLabels();
    BuildSideBetLabels();
    BuildBetPanel();

    // The start prompt stays out of sight (a new game moves it away again).
    ui.lblStartNewGame =
        new ShadowLabel(ui.picFelt, QStringLiteral("lblStartNewGame"),
                        QStringLiteral("To start a new game, click File from the menu"), LabelFont(13));
    ui.lblStartNewGame->SetBaseGeometry(QRectF(-1000, -1000, 300, 20));

    // Every picture painted for the first scale.
    ui.picContainer->ApplyScale(1.0);
    // (PictureArea has no meta-object of its own: look it up by its C++ type.)
    for (QWidget* child : findChildren<QWidget*>())
        if (auto* area = dynamic_cast<PictureArea*>(child)) area->Refresh();
}

void frmMain::BuildStatusLabels() {
    QWidget* panel = ui.picStatus;
    auto label = [panel](const char* name, const char* caption, QRectF place, qreal pixels = 11, bool bold = true) {
        auto* l =
            new ShadowLabel(panel, QString::fromLatin1(name), QString::fromLatin1(caption), LabelFont(pixels, bold));
        l->SetBaseGeometry(place);
        return l;
    };
    // The status text: two lines fit above the deck gauge.
    ui.lblCurrentStatus = label("lblCurrentStatus", "", QRectF(8, 8, 144, 38), 14);
    ui.lblCurrentStatus->SetAlignment(Qt::AlignCenter);
    ui.lblCurrentStatus->SetWordWrap(true);
    ui.lblCurrentStatus->AcceptMouse(true);

    // Captions at the left, values at the right from just past their
    // caption; a player's name too long for its place ends in an ellipsis.
    const double captionX = 12, rightX = 148, rowH = 15;
    auto caption = [&](const char* name, const char* text, double y) {
        const QFont font = LabelFont(11);
        return label(name, text,
                     QRectF(captionX, y, QFontMetricsF(font).horizontalAdvance(QLatin1String(text)) + 1, rowH));
    };
    auto value = [&](const char* name, const char* text, const ShadowLabel* beside) {
        const QRectF by = beside->BaseGeometry();
        const double left = by.right() + 3;
        ShadowLabel* l = label(name, text, QRectF(left, by.top(), rightX - left, rowH));
        l->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->SetFitToWidth(9);
        return l;
    };
    ui.lblWinsCaption = caption("lblWinsCaption", "Wins/Losses:", 66);
    ui.lblWins = value("lblWins", "0-0-0", ui.lblWinsCaption);
    ui.lblCountCaption = caption("lblCountCaption", "Current Count:", 82);
    ui.lblCurrentCount = value("lblCurrentCount", "0", ui.lblCountCaption);
    for (ShadowLabel* l : {ui.lblCountCaption, ui.lblCurrentCount}) {
        l->SetToolTip(QStringLiteral("Click to Show/Hide Count"));
        l->AcceptMouse(true);
    }
    ui.lblTrainingCaption = caption("lblTrainingCaption", "Training:", 98);
    ui.lblTrainingMode = value("lblTrainingMode", "OFF", ui.lblTrainingCaption);
    ui.lblPlayerCaption = caption("lblPlayerCaption", "Player:", 114);
    ui.lblGambler = value("lblGambler", "None", ui.lblPlayerCaption);
    ui.lblGambler->SetElided(true);
    ui.lblDecks = label("lblDecks", "Deck(s)", QRectF(captionX, 148, rightX - captionX, rowH));
    ui.lblDecks->SetAlignment(Qt::AlignCenter);

    ui.lblDealerTotal = label("lblDealerTotal", "Dealer:", QRectF(captionX, 168, rightX - captionX, 17), 13);
    ui.lblvsCaption = label("lblvsCaption", "vs", QRectF(captionX, 185, rightX - captionX, 17), 11, false);
    ui.lblPlayerTotal = label("lblPlayerTotal", "Player:", QRectF(captionX, 202, rightX - captionX, 17), 13);
    for (ShadowLabel* l : {ui.lblDealerTotal, ui.lblvsCaption, ui.lblPlayerTotal}) {
        l->SetAlignment(Qt::AlignCenter);
        l->SetToolTip(QStringLiteral("Left / Right click stack to adjust bet"));
        l->hide();
    }

    ui.lblAdvice = new ShadowLabel(ui.picAdvice, QStringLiteral("lblAdvice"), QString(), LabelFont(12, false));
    ui.lblAdvice->SetShadowColor(Qt::black);
    ui.lblAdvice->SetWordWrap(true);
    ui.lblAdvice->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui.lblAdvice->SetMargin(4);
    adviceScroll_ = new QScrollBar(Qt::Vertical, ui.picAdvice);
    adviceScroll_->setObjectName(QStringLiteral("adviceScroll"));
    adviceScroll_->setFocusPolicy(Qt::NoFocus);
    adviceScroll_->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: rgba(0,0,0,90); width: 8px; border-radius: 3px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgb(200,160,70); border-radius: 3px; min-height: 16px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
    adviceScroll_->hide();
    connect(adviceScroll_, &QScrollBar::valueChanged, this,
            [this](int offset) { ui.lblAdvice->SetScrollOffset(offset); });
    ui.picAdvice->onWheel = [this](int degreesEighths) {
        if (adviceScroll_->isVisible()) adviceScroll_->setValue(adviceScroll_->value() - degreesEighths / 4);
    };
}

// The player's name beside its caption, or on the row below when it is too
// wide for that.
void frmMain::BuildSideBetLabels() {
    auto label = [](QWidget* area, const char* name, const char* caption, QRectF place, QColor color,
                    qreal pixels = 11) {
        auto* l = new ShadowLabel(area, QString::fromLatin1(name), QString::fromLatin1(caption), LabelFont(pixels));
        l->SetFrontColor(color);
        l->SetBaseGeometry(place);
        return l;
    };
    const QColor grey(224, 224, 224), red(255, 0, 0), green(0, 255, 0);
    // Super Sevens: the amount under the printed sevens, the result words at the left.
    ui.lblBetAmount_S7 = label(ui.picS7, "lblBetAmount_S7", "$0", QRectF(51, 48, 58, 18), grey, 12);
    ui.lblBetAmount_S7->SetAlignment(Qt::AlignCenter);
    ui.lblBetAmount_S7->SetFitToWidth(9);
    ui.lblWinner_S7 = label(ui.picS7, "lblWinner_S7", "Winner!", QRectF(8, 27, 42, 14), red, 10);
    ui.lblLost_S7 = label(ui.picS7, "lblLost_S7", "Lost", QRectF(13, 55, 34, 14), red, 10);
    // Over/Under: the amount and the result words in the left column.
    ui.lblBetAmount_OU = label(ui.PicOU, "lblBetAmount_OU", "$0", QRectF(5, 46, 62, 18), grey, 12);
    ui.lblBetAmount_OU->SetAlignment(Qt::AlignCenter);
    ui.lblBetAmount_OU->SetFitToWidth(9);
    ui.lblWinner_OU = label(ui.PicOU, "lblWinner_OU", "Winner!", QRectF(7, 26, 56, 14), red, 10);
    ui.lblLost_OU = label(ui.PicOU, "lblLost_OU", "Lost", QRectF(14, 68, 42, 14), red, 10);
    // The result words are set narrow, clear of the printed titles and pay lines.
    // They show only once a side bet is decided.
    for (ShadowLabel* l : {ui.lblWinner_S7, ui.lblLost_S7, ui.lblWinner_OU, ui.lblLost_OU}) {
        l->SetLabelFont(paint::DejaVu(11, true, paint::Face::SansCondensed));
        l->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->hide();
    }
    ui.lblOU_X = label(ui.PicOU, "lblOU_X", "X", QRectF(83, 65, 18, 20), green, 17);
    ui.lblOU_X->SetAlignment(Qt::AlignCenter);
    ui.lblOU_X->hide();
    for (ShadowLabel* l : {ui.lblBetAmount_S7, ui.lblBetAmount_OU, ui.lblOU_X}) l->AcceptMouse(true);
}

void frmMain::BuildBetPanel() {
    QWidget* panel = ui.picCurrBet;
    auto label = [panel](const char* name, const char* caption, QRectF place, qreal pixels) {
        auto* l = new ShadowLabel(panel, QString::fromLatin1(name), QString::fromLatin1(caption), LabelFont(pixels));
        l->SetBaseGeometry(place);
        return l;
    };
    ui.lblCurrentBetCaption = label("lblCurrentBetCaption", "Bet:", QRectF(14, 19, 40, 20), 14);
    ui.lblCurrentBet = label("lblCurrentBet", "", QRectF(50, 17, 82, 24), 16);
    ui.lblBalanceCaption = label("lblBalanceCaption", "Bal:", QRectF(14, 66, 40, 20), 14);
    ui.lblCurrentBalance = label("lblCurrentBalance", "", QRectF(50, 64, 82, 24), 16);
    for (ShadowLabel* l : {ui.lblCurrentBet, ui.lblCurrentBalance}) {
        l->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->SetFitToWidth(11);
    }
}

void frmMain::ApplyStatusColor() {
    const QColor front = ColorFromSetting(game_->st.options.ColorStatus);
    for (ShadowLabel* l : {ui.lblCurrentStatus, ui.lblWinsCaption, ui.lblWins, ui.lblCountCaption, ui.lblCurrentCount,
                           ui.lblTrainingCaption, ui.lblTrainingMode, ui.lblPlayerCaption, ui.lblGambler, ui.lblDecks,
                           ui.lblDealerTotal, ui.lblvsCaption, ui.lblPlayerTotal, ui.lblAdvice, ui.lblCurrentBetCaption,
                           ui.lblCurrentBet, ui.lblBalanceCaption, ui.lblCurrentBalance, ui.lblStartNewGame})
        l->SetFrontColor(front);
}

void frmMain::SetErrorTimer(bool running) {
    if (running)
        tmrError_.start();
    else
        tmrError_.stop();
}

// --- the mouse ------------------------------------------------------------------------

void frmMain::RunCommand(std::function<void()> command) {
    if (PausablePlay::Busy() && !PausablePlay::OnPlayStack()) {
        // Input while a play pauses: its turn comes when the play has ended.
        if (!closeAfterPlay_) waitingCommands_.push_back(std::move(command));
        return;
    }
    if (PausablePlay::OnPlayStack()) {
        RunCommandNow(command);
        return;
    }
    PausablePlay::Start([this, command = std::move(command)] { RunCommandNow(command); }, [this] { PlayEnded(); });
}

void frmMain::PlayEnded() {
    if (closeAfterPlay_) {
        closeAfterPlay_ = false;
        waitingCommands_.clear();
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    if (waitingCommands_.empty()) return;
    std::function<void()> next = std::move(waitingCommands_.front());
    waitingCommands_.pop_front();
    // A command that does not pause ends within this call and brings on the next.
    RunCommand(std::move(next));
}

void frmMain::RunCommandNow(const std::function<void()>& command) {
    ++commandDepth_;
    try {
        command();
    } catch (...) {
        game_->ReportCurrentException("frmMain");
    }
    --commandDepth_;
    if (ports_->log()) ports_->log()->Flush();
    if (commandDepth_ == 0 && rescalePending_) {
        rescalePending_ = false;
        RenderFelt(true);
    }
}

void frmMain::ConnectMouse() {
    using Handler = std::function<void(QPointF, Qt::MouseButton, Qt::KeyboardModifiers)>;
    // A release of a known mouse button, handed on as the table knows it.
    auto release = [this](std::function<void(QPointF, MouseButton, bool)> act) -> Handler {
        return [this, act](QPointF p, Qt::MouseButton qtButton, Qt::KeyboardModifiers modifiers) {
            bool known = false;
            const MouseButton button = ToMouseButton(qtButton, known);
            if (!known) return;
            RunCommand([act, p, button, modifiers] { act(p, button, Shifted(modifiers)); });
        };
    };
    auto clearLooks = [this](QPointF) {
        if (loaded_) game_->controls().ClearButtonLooks();
    };

    ui.picContainer->onMove = clearLooks;
    ui.picspacer->onMove = clearLooks;
    ui.picfeltcontainer->onMove = clearLooks;

    // The action buttons.
    ui.picAction->onMove = [this](QPointF p) { game_->controls().ActionAreaMouseMove(p.x(), p.y()); };
    ui.picAction->onLeave = [this] { game_->controls().ActionAreaMouseMove(-100, -100); };
    ui.picAction->onPress = [this](QPointF p, Qt::MouseButton qtButton, Qt::KeyboardModifiers) {
        bool known = false;
        const MouseButton button = ToMouseButton(qtButton, known);
        if (known) RunCommand([this, p, button] { game_->controls().ActionAreaMouseDown(p.x(), p.y(), button); });
    };
    ui.picAction->onRelease = release([this](QPointF p, MouseButton button, bool shift) {
        game_->controls().ActionAreaMouseUp(p.x(), p.y(), button, shift);
    });

    // The chip rack.
    ui.picChipArea->onMove = [this](QPointF p) { game_->controls().ChipAreaMouseMove(p.x(), p.y()); };
    ui.picChipArea->onLeave = [this] { game_->controls().ChipAreaMouseMove(-100, -100); };
    ui.picChipArea->onPress = [this](QPointF p, Qt::MouseButton qtButton, Qt::KeyboardModifiers) {
        bool known = false;
        const MouseButton button = ToMouseButton(qtButton, known);
        if (known) RunCommand([this, p, button] { game_->controls().ChipAreaMouseDown(p.x(), p.y(), button); });
    };
    ui.picChipArea->onRelease = release([this](QPointF p, MouseButton button, bool shift) {
        game_->controls().ChipAreaMouseUp(p.x(), p.y(), button, shift);
    });

    // The felt, in felt pixels whatever its scale; a chip in the circle takes its own clicks.
    ui.picFelt->onMove = [this](QPointF p) { game_->chips().FeltMouseMove(Whole(p.x()), Whole(p.y())); };
    ui.picFelt->onRelease = release([this](QPointF p, MouseButton button, bool) {
        if (OnBetChip(p))
            game_->chips().ChipImageMouseUp(button);
        else
            game_->chips().FeltMouseUp(Whole(p.x()), Whole(p.y()), button);
    });
    // The border around the felt, in table pixels as the felt.
    ui.picfeltcontainer->onRelease = release([this](QPointF p, MouseButton button, bool) {
        const QPointF feltAt = ui.picFelt->BaseGeometry().topLeft();
        game_->chips().FeltContainerMouseUp(Whole(p.x()), Whole(p.y()), button, Whole(feltAt.x()), Whole(feltAt.y()));
    });

    // The side-bet areas and their labels.
    ui.picS7->onMove = [this](QPointF p) { game_->sideBets().SuperSevensMouseMove(Whole(p.x()), Whole(p.y())); };
    ui.picS7->onRelease = release([this](QPointF p, MouseButton button, bool) {
        game_->sideBets().SuperSevensMouseUp(Whole(p.x()), Whole(p.y()), button);
    });
    ui.PicOU->onMove = [this](QPointF p) { game_->sideBets().OverUnderMouseMove(Whole(p.x()), Whole(p.y())); };
    ui.PicOU->onRelease = release([this](QPointF p, MouseButton button, bool) {
        game_->sideBets().OverUnderMouseUp(Whole(p.x()), Whole(p.y()), button);
    });
    for (ShadowLabel* l : {ui.lblBetAmount_S7, ui.lblBetAmount_OU, ui.lblOU_X}) {
        l->onRelease = [this](Qt::MouseButton qtButton, Qt::KeyboardModifiers) {
            bool known = false;
            const MouseButton button = ToMouseButton(qtButton, known);
            if (known) RunCommand([this, button] { game_->sideBets().AmountLabelMouseUp(button); });
        };
    }

    // The count label shows or hides the count; a double click on the status
    // text starts (or stops) the automatic tester.
    for (ShadowLabel* l : {ui.lblCountCaption, ui.lblCurrentCount}) {
        l->onRelease = [this](Qt::MouseButton button, Qt::KeyboardModifiers) {
            if (button == Qt::LeftButton) RunCommand([this] { ClickCountLabel(*game_); });
        };
    }
    ui.lblCurrentStatus->onDoubleClick = [this] { StatusDoubleClick(); };
}

bool frmMain::OnBetChip(QPointF feltPoint) const {
    const QRectF chip(QPointF(0, 0), QSizeF(TablePictures::kFeltChipSize));
    for (const auto& c : felt.betChips)
        if (chip.translated(c.x, c.y).contains(feltPoint)) return true;
    return false;
}

void frmMain::StatusDoubleClick() {
    if (tester_->Running()) {
        tester_->Stop();
        return;
    }
    if (!game_->st.options.Debug) return;
    AutoTestRun::Options options;
    // The run steps aside between decisions, so the window answers (and a
    // double click stops it).
    options.stepAside = [] { PausablePlay::Yield(); };
    RunCommand([this, options] { tester_->Run(options); });
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // The splash stays up until the felt has been painted on the screen;
    // then come the notices of the start-up check.
    if (watched == ui.picFelt && event->type() == QEvent::Paint && isVisible() && !isMinimized()) {
        ui.picFelt->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            CloseSplash();
            ShowStartUpNotices();
        });
    }
    if (watched == menuBar() && MenuBarKey(event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

// --- loading -------------------------------------------------------------------------------

bool frmMain::FormLoad() {
    GameState& st = game_->st;
    // The status panel's scale: its picture against the width it was laid out for.
    const double statusScaleX = ui.picStatus->BaseGeometry().width() / TablePictures::kStatusPanelSize.width();
    const double statusScaleY = ui.picStatus->BaseGeometry().height() / TablePictures::kStatusPanelSize.height();
    if (!ScreenSettings::IsNormalDpi(this)) ScaleStatusPanel(statusScaleX, statusScaleY);
    // The side-bet labels are in place; the tiles are painted. The
    // splash stays until the table is on the screen.
    // The felt's picture is what the card library draws on.
    RenderFelt(false);
    ApplyStatusColor();
    // Settings, rules and options, the card library.
    if (!LoadTable(*game_)) return false;
    // The screen must be large enough.
    if (!CheckScreenSize()) return false;
    // Card back, status, an empty felt.
    PrepareTable(*game_);
    // Colour depth.
    if (!CheckColorDepth()) return false;
    loaded_ = true;
    FormResize();
    // The notices of the check come once the table is on the screen.
    CentreWindow();
    CheckSystem();
    ui.picFelt->installEventFilter(this);
    media_ = std::make_unique<QtMedia>(game_->media());
    if (ports_->log()) ports_->log()->Flush();
    return !st.StartupFailed;
}

void frmMain::ShowAsStored() {
    switch (game_->st.table.WindowState) {
        case 2:
            showMaximized();
            break;
        case 1:
            showMinimized();
            break;
        default:
            show();
            CentreWindow();
            break;
    }
    activateWindow();
    setFocus();
}

// The table at a comfortable scale for the screen: on a small screen as
// large as the available area allows, on a large one somewhat less than that.
void frmMain::SizeToScreen() {
    using namespace TableLayout;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int menuHeight = menuBar()->sizeHint().height();
    double scale = 1.0;
    if (screen) {
        const QSize frame = kWindowFrame;
        const QRect available = screen->availableGeometry();
        const double fit =
            ScaleFor(QSize(available.width() - frame.width(), available.height() - frame.height() - menuHeight));
        scale = fit <= 1.15 ? fit : std::max(1.15, std::min(fit * 0.85, 1.75));
    }
    const QSize inner(int(std::ceil(kTable.width() * scale)) + 2 * kGap,
                      int(std::ceil(kTable.height() * scale)) + 2 * kGap);
    resize(std::max(inner.width(), kMinimumWindow.width()),
           std::max(inner.height() + menuHeight, kMinimumWindow.height()));
}

void frmMain::ScaleStatusPanel(double scaleX, double scaleY) {
    const QRectF column = ui.picStatusContainer->BaseGeometry();
    ui.picStatusContainer->ResizeBase(QSizeF(ui.picStatus->BaseGeometry().width(), column.height()));
    auto stretch = [&](TableControl* control) {
        const QRectF g = control->BaseGeometry();
        control->SetBaseGeometry(QRectF(g.x() * scaleX, g.y() * scaleY, g.width() * scaleX, g.height() * scaleY));
    };
    for (ShadowLabel* l : {ui.lblCurrentStatus, ui.lblWinsCaption, ui.lblWins, ui.lblCountCaption, ui.lblCurrentCount,
                           ui.lblTrainingCaption, ui.lblTrainingMode, ui.lblPlayerCaption, ui.lblGambler, ui.lblDecks,
                           ui.lblDealerTotal, ui.lblvsCaption, ui.lblPlayerTotal, ui.lblCurrentBetCaption,
                           ui.lblCurrentBet, ui.lblBalanceCaption, ui.lblCurrentBalance, ui.lblStartNewGame}) {
        QFont font = l->LabelFont();
        font.setPixelSize(std::max(1, Whole(font.pixelSize() * scaleX)));
        l->SetLabelFont(font);
        stretch(l);
    }
    stretch(ui.PicDeckStatus);
}

bool frmMain::TableFitsScreen(QSize available) {
    using namespace TableLayout;
    return available.width() >= kMinimumWindow.width() + kWindowFrame.width() &&
           available.height() >= kMinimumWindow.height() + kWindowFrame.height();
}

// The screen is judged by what the table needs, in the logical pixels the
// window is laid out in: a 1920 x 1080 screen at a scale of 2 (960 x 540)
// holds the table, a screen that cannot hold its least size is refused.
bool frmMain::CheckScreenSize() {
    GameState& st = game_->st;
    if (TableFitsScreen(ScreenSettings::AvailableSize(this))) return true;
    CloseSplash();
    game_->view.ShowMessageBox("Attention",
                               "Sorry, " + st.Title +
                                   " requires a minimum 800 X 600 Screen Size with 256 Colors.\r\n"
                                   "The game is best enjoyed at 1024 X 768 with High Color.",
                               MessageIcon::Warning);
    st.StartupFailed = true;
    return false;
}

bool frmMain::CheckColorDepth() {
    GameState& st = game_->st;
    if (ScreenSettings::ScreenColorBits(this) != 4) return true;
    game_->view.ShowMessageBox("Attention",
                               "Sorry, " + st.Title +
                                   " requires a minimum of 256 Colors.\r\n"
                                   "The game is best enjoyed at 1024 X 768 with High Color.",
                               MessageIcon::Warning);
    st.StartupFailed = true;
    return false;
}

// Centred on the screen's available area, never beyond its top left.
void frmMain::CentreWindow() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    QRect frame = frameGeometry();
    // Before the window manager has framed the window its frame is not
    // known: the room kept for it is centred, so that the title bar to come
    // stays on the screen.
    if (frame.size() == size()) frame.setSize(size() + TableLayout::kWindowFrame);
    frame.moveCenter(available.center());
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    move(frame.topLeft());
}

void frmMain::CheckSystem() {
    GameState& st = game_->st;
    try {
        if (!ScreenSettings::HasWaveOutput()) {
            st.table.Sounds = 0;
            st.table.Music = 0;
        }
    } catch (...) {
        // The checks only inform; the table plays without them.
    }
}

std::string frmMain::NoSoundCardNotice() {
    return "It appears your system has no Sound Card installed. \r\n"
           "Without a Sound Card you will not hear the Game Sounds or the Music. ";
}

void frmMain::ShowStartUpNotices() {
    GameState& st = game_->st;
    RunCommandNow([&] {
        try {
            const bool waveOutput = ScreenSettings::HasWaveOutput();
            if (st.options.Colors && ScreenSettings::ScreenColorBits(this) == 8)
                game_->ShowOptionalMessage("It appears your system is displaying only 256 Colors. \r\n" + st.Title +
                                               " looks best at High Color or better. \r\n"
                                               "You won't see as much detail with only 256 Colors and you may "
                                               "experience some color flashing. ",
                                           2);
            if (st.options.NoSoundCard && !waveOutput) game_->ShowOptionalMessage(NoSoundCardNotice(), 4);
        } catch (...) {
            // The notices only inform; the table plays without them.
        }
    });
}

// --- closing ----------------------------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent* event) {
    if (terminated_ || !loaded_ || game_->st.StartupFailed) {
        Terminate();
        event->accept();
        return;
    }
    // A play under way hurries to its end; then the window closes, asking
    // first as ever. Input that waited for the play is dropped.
    if (PausablePlay::Busy()) {
        closeAfterPlay_ = true;
        waitingCommands_.clear();
        PausablePlay::Hurry();
        event->ignore();
        return;
    }
    if (game_->DealerIsPlaying() || CommandRunning()) {
        event->ignore();
        return;
    }
    bool mayClose = true;
    RunCommandNow([&] { mayClose = TableMayClose(*game_); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    Terminate();
    event->accept();
}

void frmMain::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    try {
        tmrError_.stop();
        game_->media().music().StopMusic();
        game_->media().volume().SaveSpeakerVolume();
        if (tester_ && tester_->Running()) tester_->Stop();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != this && window->isVisible()) window->close();
        if (ports_->log()) ports_->log()->Flush();
    } catch (...) {
        // Closing goes on whatever fails here.
    }
}

}  // namespace vd
