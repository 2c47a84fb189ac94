/*
 * Runs the strategy drills as a modal dialog over the engine's StrategyDrill, which is built from
 * the game when the window opens. The action buttons, play keys, order and hands choices, log
 * button and help picture each queue their handler on the PlayQueue member. The handlers call the
 * drill and then ShowState. ShowState reads the drill back into the Deal button, the 5 x 5
 * counters, the hands dealt, the accuracy, the felt picture and the miss line. The felt is a
 * pixmap registered with the card library as the Drills surface for as long as the window lives,
 * and FeltArea paints it.
 */
#include "desktop/training/frmDrills.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/media/HelpImage.h"
#include "desktop/media/HelpKey.h"
#include "desktop/media/frmMessage.h"
#include "desktop/paint/PaintHelpers.h"
#include "desktop/platform/QtCardLibrary.h"
#include "desktop/training/frmErrorLog.h"
#include "desktop/training/frmStrategy.h"
#include "desktop/widgets/FeltPanel.h"
#include "desktop/widgets/ShadowText.h"
#include "engine/core/Game.h"
#include "engine/training/StrategyEditor.h"

namespace vd {

namespace {

// The felt's logical size in pixels, and where its cards go: all three share one top, and cards[i]
// is drawn at kCardLeft[i], so the first two are the player's and the third sits under the
// "Dealer" caption.
constexpr int kFeltWidth = 320;
constexpr int kFeltHeight = 160;
constexpr int kCardTop = 33;
constexpr std::array<int, 3> kCardLeft{13, 94, 231};
const QColor kCaptionColor(236, 236, 220);
const QColor kRightPlayBack(192, 255, 192);

// Index 0 is Deal; indexes 1 to 5 line up with kActionPlays, and keyPressEvent maps the letter
// keys onto the same indexes.
constexpr std::array<const char*, 6> kActionCaptions{"De&al", "&Hit", "&Stand", "&Double", "S&plit", "Su&rrender"};
// The play of each action button after Deal.
constexpr std::array<const char*, 6> kActionPlays{"", "H", "S", "D", "P", "R"};
// The combo box lists these in this order, so a list index and a DrillHands value convert through
// this array both ways.
constexpr std::array<DrillHands, 5> kHandsChoices{DrillHands::All, DrillHands::Hard, DrillHands::Soft,
                                                  DrillHands::Pairs, DrillHands::Missed};

// Paints the felt pixmap at the widget's origin; the widget is fixed to the felt's logical size.
class FeltArea : public QWidget {
public:
    FeltArea(QWidget* parent, const QPixmap& picture) : QWidget(parent), picture_(picture) {
        setObjectName(QStringLiteral("picFelt"));
        setFixedSize(kFeltWidth, kFeltHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(QPointF(0, 0), picture_);
    }

private:
    // A reference to the dialog's feltPicture_, so when DrawFelt assigns a new pixmap, the next
    // paint shows it without handing the widget anything.
    const QPixmap& picture_;
};

// One counter cell, starting at "0"; cells where the play made equals the right play (the
// diagonal) get the green background.
QLabel* NumberLabel(QWidget* owner, const QString& name, bool rightPlay) {
    auto* label = new QLabel(QStringLiteral("0"), owner);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumSize(54, 22);
    label->setAutoFillBackground(true);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, rightPlay ? kRightPlayBack : QColor(Qt::white));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

}  // namespace

frmDrills::frmDrills(Game& game, QtCardLibrary& cards, QWidget* owner) : QDialog(owner), game_(game), cards_(cards) {
    InstallHelpKey(this, HelpTopicId::StrategyDrills);
    setObjectName(QStringLiteral("frmDrills"));
    setWindowTitle(QStringLiteral("Strategy Drills"));
    // The wait cursor covers only the drill's construction. If that throws, the exception is
    // reported and drill_ stays null, so the title shows empty and ShowState and ActionClicked do
    // nothing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        drill_ = std::make_unique<StrategyDrill>(game_);
    } catch (...) {
        game_.ReportCurrentException("frmDrills.Form_Load");
    }
    BuildControls();
    CardCanvas canvas;
    // The library draws cards into feltPicture_ and asks for a repaint of the drawn area widened
    // by 2 pixels on each side, e.g. an area at (13, 33) of 71 x 96 updates (11, 31) of 75 x 100.
    canvas.picture = &feltPicture_;
    canvas.repaint = [this](const QRect& area) { picFelt_->update(area.adjusted(-2, -2, 2, 2)); };
    cards_.SetSurface(CardSurface::Drills, canvas);
    QApplication::restoreOverrideCursor();
    // Runs only after the surface is registered, since DrawFelt draws the cards through it.
    ShowState();
}

frmDrills::~frmDrills() {
    // Queued plays are ended before the Drills surface is withdrawn from the card library.
    plays_.Finish();
    cards_.RemoveSurface(CardSurface::Drills);
}

void frmDrills::BuildControls() {
    const QColor front = ColorFromSetting(game_.st.options.ColorStatus);

    auto* heading = new QLabel(QString::fromUtf8(kDrillsHeading), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setFont(paint::DejaVu(13, true));
    heading->setWordWrap(true);
    imgHelp_ = new HelpImage(this);
    // Queued like every other input, so a click during a play waits its turn.
    imgHelp_->onClick = [this] { plays_.Run([this] { HelpButtonClick(); }); };
    auto* top = new QHBoxLayout;
    top->addWidget(heading, 1);
    top->addWidget(imgHelp_, 0, Qt::AlignTop);

    // The felt with the strategy's name above the cards.
    auto* feltFrame = new FeltPanel(this, QStringLiteral("picFeltFrame"), 3);
    auto* feltLayout = new QVBoxLayout(feltFrame);
    feltLayout->setContentsMargins(8, 8, 8, 8);
    feltLayout->setSpacing(0);
    lblCurStrategy_ = new ShadowText(feltFrame, QStringLiteral("lblCurStrategy"),
                                     QString::fromStdString(drill_ ? drill_->StrategyTitle() : std::string()), front);
    lblCurStrategy_->setFont(paint::DejaVu(15, true));
    lblCurStrategy_->setAlignment(Qt::AlignCenter);
    picFelt_ = new FeltArea(feltFrame, feltPicture_);
    feltLayout->addWidget(lblCurStrategy_);
    feltLayout->addWidget(picFelt_, 0, Qt::AlignCenter);

    // The order and the hands drilled.
    auto* style = new QGroupBox(QStringLiteral("Deal"), this);
    optOrdered_ = new QRadioButton(QStringLiteral("&Ordered"), style);
    optOrdered_->setObjectName(QStringLiteral("optStyle1"));
    optRandom_ = new QRadioButton(QStringLiteral("Ra&ndom"), style);
    optRandom_->setObjectName(QStringLiteral("optStyle2"));
    // Ordered is checked before the signal is connected, so opening the window sends no SetOrder.
    // Either radio button toggles optRandom_, so its one handler covers both.
    optOrdered_->setChecked(true);
    cboHands_ = new QComboBox(style);
    cboHands_->setObjectName(QStringLiteral("cboHands"));
    for (DrillHands hands : kHandsChoices) cboHands_->addItem(QString::fromStdString(DrillHandsCaption(hands)));
    cboHands_->setToolTip(QStringLiteral("Drill all hands, one kind of hand, or the hands you missed so far."));
    auto* styleLayout = new QVBoxLayout(style);
    styleLayout->addWidget(optOrdered_);
    styleLayout->addWidget(optRandom_);
    styleLayout->addSpacing(6);
    styleLayout->addWidget(new QLabel(QStringLiteral("Hands:"), style));
    styleLayout->addWidget(cboHands_);
    styleLayout->addStretch(1);
    connect(optRandom_, &QRadioButton::toggled, this, [this](bool random) {
        plays_.Run([this, random] { drill_->SetOrder(random ? DrillOrder::Random : DrillOrder::Ordered); });
    });
    connect(cboHands_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // HandsChosen resets the list itself and sets choosingHands_ around that, so the resulting
        // signal is dropped here rather than queued.
        if (!choosingHands_) plays_.Run([this, index] { HandsChosen(index); });
    });

    auto* upper = new QHBoxLayout;
    upper->addWidget(feltFrame);
    upper->addWidget(style);

    auto* actions = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        cmdAction_[i] = new QPushButton(QString::fromUtf8(kActionCaptions[i]), this);
        cmdAction_[i]->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        cmdAction_[i]->setAutoDefault(false);
        cmdAction_[i]->setMinimumWidth(84);
        // Each button captures its own index for ActionClicked.
        connect(cmdAction_[i], &QPushButton::clicked, this, [this, i] { plays_.Run([this, i] { ActionClicked(i); }); });
        actions->addWidget(cmdAction_[i]);
    }

    // The table's cell for a missed hand.
    lblCellCode_ = new StrategyCellLabel(this, 0);
    lblCellCode_->setCursor(Qt::ArrowCursor);
    lblCellCode_->hide();
    lblCell_ = new QLabel(this);
    lblCell_->setObjectName(QStringLiteral("lblCell"));
    lblCell_->setMinimumHeight(26);
    auto* cellRow = new QHBoxLayout;
    cellRow->addWidget(lblCellCode_);
    cellRow->addWidget(lblCell_, 1);

    cmdLog_ = new QPushButton(QStringLiteral("&View Error Log"), this);
    cmdLog_->setObjectName(QStringLiteral("cmdLog"));
    cmdLog_->setAutoDefault(false);
    // Read once, at opening: the button shows only if logging was on then.
    cmdLog_->setVisible(game_.st.options.LoggingMode);
    connect(cmdLog_, &QPushButton::clicked, this, [this] { plays_.Run([this] { RunErrorLog(game_, this); }); });
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setAutoDefault(false);
    connect(cmdClose_, &QPushButton::clicked, this, [this] {
        // Close does nothing while the dealer plays, the same rule closeEvent keeps for the title
        // bar's close.
        if (!game_.DealerIsPlaying()) accept();
    });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdLog_);
    bottom->addStretch(1);
    bottom->addWidget(cmdClose_);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addLayout(upper);
    layout->addLayout(actions);
    layout->addWidget(BuildScore());
    layout->addLayout(cellRow);
    layout->addLayout(bottom);

    // The play keys work wherever the focus is.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// Row 0 and column 0 hold captions; row made+1, column right+1 holds lblCounter_[made][right].
// Column 6 is a 24-pixel gap, and columns 7 and 8 hold Hands Dealt (row 1) and Accuracy (row 2).
QWidget* frmDrills::BuildScore() {
    auto* score = new FeltPanel(this, QStringLiteral("picScore"), 13);
    auto* grid = new QGridLayout(score);
    grid->setContentsMargins(16, 12, 16, 14);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    auto caption = [score](const QString& text, Qt::Alignment align) {
        auto* label = new ShadowText(score, QString(), text, kCaptionColor);
        label->setFont(paint::DejaVu(13, true));
        label->setAlignment(align);
        return label;
    };
    grid->addWidget(caption(QStringLiteral("Right play:"), Qt::AlignRight | Qt::AlignVCenter), 0, 0);
    for (int right = 0; right < 5; ++right)
        grid->addWidget(caption(QString::fromLatin1(kDrillPlays[right]), Qt::AlignCenter), 0, right + 1);
    for (int made = 0; made < 5; ++made) {
        grid->addWidget(caption(QString::fromLatin1(kDrillPlayCaptions[made]), Qt::AlignRight | Qt::AlignVCenter),
                        made + 1, 0);
        for (int right = 0; right < 5; ++right) {
            // Each counter's name joins the codes of the play made and the right play, in that
            // order.
            const QString name = QStringLiteral("lbl%1%2").arg(kDrillPlays[made]).arg(kDrillPlays[right]);
            lblCounter_[made][right] = NumberLabel(score, name, made == right);
            grid->addWidget(lblCounter_[made][right], made + 1, right + 1);
        }
    }
    const QColor front = ColorFromSetting(game_.st.options.ColorStatus);
    auto figure = [score, &front](const QString& name) {
        auto* label = new ShadowText(score, name, QString(), front);
        label->setFont(paint::DejaVu(18, true));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(110);
        return label;
    };
    grid->setColumnMinimumWidth(6, 24);
    grid->addWidget(caption(QStringLiteral("Hands Dealt:"), Qt::AlignRight | Qt::AlignVCenter), 1, 7);
    lblHandsPlayed_ = figure(QStringLiteral("lblHandsPlayed"));
    grid->addWidget(lblHandsPlayed_, 1, 8);
    grid->addWidget(caption(QStringLiteral("Accuracy:"), Qt::AlignRight | Qt::AlignVCenter), 2, 7);
    lblAccuracy_ = figure(QStringLiteral("lblAccuracy"));
    grid->addWidget(lblAccuracy_, 2, 8);
    return score;
}

void frmDrills::HelpButtonClick() {
    if (game_.DealerIsPlaying()) return;
    game_.ShowMessage(DrillsHelpText());
}

void frmDrills::ActionClicked(int index) {
    // Index 0 deals a hand; indexes 1 to 5 pass their play code, e.g. index 3 passes "D". Whether
    // or not the drill throws, the score is shown again and the window closes once the drill
    // reports it has finished.
    if (game_.DealerIsPlaying() || !drill_) return;
    try {
        if (index == 0) {
            drill_->DealFirst();
        } else {
            drill_->Play(kActionPlays[static_cast<size_t>(index)]);
        }
    } catch (...) {
        game_.ReportCurrentException("frmDrills.cmdAction_Click");
    }
    ShowState();
    CloseIfFinished();
}

// SetHands may refuse a choice, e.g. Missed (index 4) before any miss brings a message. The list
// is then set back to the drill's current hands, e.g. All at index 0, under the choosingHands_
// guard.
void frmDrills::HandsChosen(int listIndex) {
    if (choosingHands_ || listIndex < 0 || listIndex >= static_cast<int>(kHandsChoices.size())) return;
    const StrategyDrill::HandsChange change = drill_->SetHands(kHandsChoices[static_cast<size_t>(listIndex)]);
    if (change == StrategyDrill::HandsChange::NoneMissed) game_.ShowMessage("You have not missed a hand yet.");
    if (change != StrategyDrill::HandsChange::Started) {
        // The list shows the hands of the drill that goes on.
        choosingHands_ = true;
        cboHands_->setCurrentIndex(static_cast<int>(
            std::find(kHandsChoices.begin(), kHandsChoices.end(), drill_->Hands()) - kHandsChoices.begin()));
        choosingHands_ = false;
    }
    ShowState();
}

void frmDrills::ShowState() {
    if (!drill_) return;
    // Deal is enabled only until the first hand is dealt.
    cmdAction_[0]->setEnabled(drill_->NoHandYet());
    lblHandsPlayed_->setText(QString::number(drill_->HandsDealt()));
    lblAccuracy_->setText(QString::fromStdString(drill_->AccuracyText()));
    for (int made = 0; made < 5; ++made)
        for (int right = 0; right < 5; ++right)
            lblCounter_[made][right]->setText(QString::number(drill_->Counter(made, right)));
    DrawFelt();
    ShowMiss();
}

// The felt's picture: the three cards of the hand, face up, drawn by the card
// library at their places; the cards' face-down marks elsewhere (a hole card
// on the table) are left as they were.
void frmDrills::DrawFelt() {
    // The pixmap is made at the screen's pixel ratio so the felt stays sharp, e.g. ratio 2 gives
    // 640 x 320 device pixels for the logical 320 x 160.
    const qreal dpr = devicePixelRatioF();
    feltPicture_ = QPixmap(QSize(kFeltWidth, kFeltHeight) * dpr);
    feltPicture_.setDevicePixelRatio(dpr);
    {
        QPainter painter(&feltPicture_);
        paint::Baize(painter, QRectF(0, 0, kFeltWidth, kFeltHeight), 21, 0.6);
        painter.setFont(paint::DejaVu(12, true));
        painter.setPen(kCaptionColor);
        // "Your Hand" is centred across 152 pixels from the first card's left, covering the two
        // player cards.
        painter.drawText(QRect(kCardLeft[0], kCardTop + 100, 152, 20), Qt::AlignCenter, QStringLiteral("Your Hand"));
        painter.drawText(QRect(kCardLeft[2] - 10, kCardTop + 100, 91, 20), Qt::AlignCenter, QStringLiteral("Dealer"));
    }
    if (!drill_->NoHandYet()) {
        const auto& cards = drill_->Cards();
        // At most three cards are drawn, whatever the drill returns.
        for (size_t i = 0; i < cards.size() && i < kCardLeft.size(); ++i) {
            const int32_t index = cards[i].Absolute;
            const int32_t status = cards_.CardStatus(index);
            cards_.SetCardStatus(index, 1);
            cards_.DrawCard(CardSurface::Drills, index, kCardLeft[i], kCardTop);
            cards_.SetCardStatus(index, status);
        }
    }
    // The whole felt is repainted once the cards are on it.
    picFelt_->update();
}

void frmDrills::ShowMiss() {
    const DrillJudgement* miss = drill_->LastMiss();
    // Before the first hand the line prompts for Deal; after a right play it is empty.
    if (!miss) {
        lblCellCode_->hide();
        lblCell_->setText(drill_->NoHandYet() ? QStringLiteral("Press Deal to begin.") : QString());
        return;
    }
    lblCell_->setText(QString::fromStdString(drill_->MissLine()));
    // A miss on row 0 shows only the text line, with no table cell.
    if (miss->row == 0) {
        lblCellCode_->hide();
    } else {
        lblCellCode_->ShowCode(miss->code);
        lblCellCode_->show();
    }
}

void frmDrills::CloseIfFinished() {
    if (drill_ && drill_->Finished()) accept();
}

// Unmodified or shifted D, H, P, R and S from any filtered child are taken here and handled as
// play keys, so the focused control never sees them. Everything else passes on.
bool frmDrills::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::ShiftModifier) {
            const QString text = key->text();
            if (text.size() == 1 && QStringLiteral("DdHhPpRrSs").contains(text[0])) {
                keyPressEvent(key);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmDrills::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text().toUpper();
    // D is Double here, not Deal; Deal has no letter key of its own. A shifted key works the same,
    // e.g. Shift+h gives "H" and index 1 (Hit).
    const int index = text == QStringLiteral("H")   ? 1
                      : text == QStringLiteral("S") ? 2
                      : text == QStringLiteral("D") ? 3
                      : text == QStringLiteral("P") ? 4
                      : text == QStringLiteral("R") ? 5
                                                    : -1;
    // Other keys, and any key with Ctrl or Alt, go to QDialog, so Escape and Alt mnemonics keep
    // working.
    if (index < 0 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QDialog::keyPressEvent(event);
        return;
    }
    plays_.Run([this, index] { ActionClicked(index); });
}

void frmDrills::closeEvent(QCloseEvent* event) {
    // The window cannot be closed while the dealer plays.
    if (game_.DealerIsPlaying()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmDrills::done(int result) {
    // A play under way (a wrong play's sound) ends first, at once.
    plays_.Finish();
    QDialog::done(result);
}

// The dialog lives on the stack: exec blocks until it closes, and returning destroys it, which
// ends its plays and removes its card surface.
void RunDrills(Game& game, QtCardLibrary& cards, QWidget* owner) {
    if (game.DealerIsPlaying()) return;
    // Without training mode on, the drills never open.
    if (!game.st.options.TrainingMode) {
        game.view.ShowMessageBox("Attention", "Please Select a Basic Strategy.", MessageIcon::Information);
        return;
    }
    frmDrills drills(game, cards, owner);
    drills.exec();
}

}  // namespace vd
