#include "desktop/rules/frmGameOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QVBoxLayout>

#include "desktop/media/HelpImage.h"
#include "desktop/media/HelpKey.h"
#include "desktop/media/frmMessage.h"
#include "desktop/paint/PaintHelpers.h"
#include "desktop/platform/QtCardLibrary.h"
#include "desktop/widgets/DialogParts.h"
#include "desktop/widgets/TextBoxFilters.h"
#include "engine/core/CardLibrary.h"
#include "engine/core/HandSettings.h"
#include "engine/session/GameSession.h"
#include "engine/table/Table.h"

namespace vd {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Std(const QString& text) { return text.toStdString(); }

constexpr int kBacks = 6;
const char* const kBackNames[kBacks] = {"Dots", "Blue", "Red", "Mountain", "Checks", "Piano"};

void Select(QComboBox* list, const std::string& entry) { list->setCurrentIndex(list->findText(Text(entry))); }

}  // namespace

// The picture of the six card backs (picCardBacks): the card library draws
// them; the chosen one carries a gold frame; a click on a back chooses it.
class BackChooser : public QWidget {
public:
    explicit BackChooser(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("picCardBacks"));
        setFixedSize(16 + 83 * (kBacks - 1) + kCardWidth + 16, 16 + kCardHeight + 6);
        setCursor(Qt::PointingHandCursor);
    }
    QPixmap picture;
    int selected = 0;
    std::function<void(int)> onClick;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint::Smooth(painter);
        painter.fillRect(rect(), QColor(10, 70, 38));
        painter.drawPixmap(0, 0, picture);
        if (selected >= 1 && selected <= kBacks) {
            const QPoint at = frmGameOptions::BackPlace(selected);
            paint::GoldFrame(painter, QRectF(at.x() - 4.5, at.y() - 4.5, kCardWidth + 9, kCardHeight + 9), 6);
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        for (int back = 1; back <= kBacks; ++back)
            if (QRect(frmGameOptions::BackPlace(back), QSize(kCardWidth, kCardHeight)).contains(at) && onClick)
                onClick(back);
    }
};

frmGameOptions::frmGameOptions(QWidget* owner, GameSession& game, FileChooser& chooser, OptionsMedia& media,
                               QtCardLibrary& cards)
    : QDialog(owner), game_(game), cards_(cards), editor_(game, chooser, media) {
    setObjectName(QStringLiteral("frmGameOptions"));
    InstallHelpKey(this, HelpTopicId::GameOptions);
    setWindowTitle(QStringLiteral("Game Options"));
    filling_ = true;
    BuildControls();
    DrawBacks();
    ShowControls(editor_.LoadValues());
    filling_ = false;
    ConnectControls();
}

frmGameOptions::~frmGameOptions() { cards_.RemoveSurface(CardSurface::BackChooser); }

QWidget* frmGameOptions::BuildCardBacks() {
    auto* frame = new QGroupBox(QStringLiteral("Card Backs"), this);
    frame->setObjectName(QStringLiteral("fraCardBacks"));
    auto* column = new QVBoxLayout(frame);
    picCardBacks_ = new BackChooser(frame);
    column->addWidget(picCardBacks_, 0, Qt::AlignHCenter);
    // Each option sits under its back.
    auto* row = new QWidget(frame);
    row->setFixedWidth(picCardBacks_->width());
    optBacks_ = new QButtonGroup(frame);
    for (int back = 1; back <= kBacks; ++back) {
        auto* option = new QRadioButton(QString::fromLatin1(kBackNames[back - 1]), row);
        option->setObjectName(QStringLiteral("optBacks(%1)").arg(back));
        // Centred under its back.
        const int width = option->sizeHint().width();
        option->setGeometry(BackPlace(back).x() + kCardWidth / 2 - width / 2, 0, width, option->sizeHint().height());
        optBacks_->addButton(option, back);
        row->setFixedHeight(option->sizeHint().height());
    }
    column->addWidget(row, 0, Qt::AlignHCenter);
    return frame;
}

void frmGameOptions::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 10);

    auto* band = new DialogBand(this);
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(14, 8, 10, 10);
    lblGameOptionName_ = BandCaption(band, QStringLiteral("lblGameOptionName"), QStringLiteral("Name: Current"), 15,
                                     ColorFromSetting(game_.st.options.ColorStatus));
    imgHelp_ = new HelpImage(band);
    imgHelp_->onClick = [this] {
        if (!editor_.Busy()) game_.ShowMessage(GameOptionsEditor::HelpText());
    };
    bandRow->addWidget(lblGameOptionName_, 1);
    bandRow->addWidget(imgHelp_, 0, Qt::AlignTop);
    outer->addWidget(band);

    auto* body = new QGridLayout;
    body->setContentsMargins(12, 4, 12, 4);
    body->setHorizontalSpacing(10);
    body->setVerticalSpacing(8);
    body->addWidget(BuildCardBacks(), 0, 0, 1, 3);

    auto list = [this](const char* name, const std::vector<std::string>& entries, const QString& tip = {}) {
        auto* l = new DropList(this);
        l->setObjectName(QString::fromLatin1(name));
        for (const auto& entry : entries) l->addItem(Text(entry));
        if (!tip.isEmpty()) l->setToolTip(tip);
        return l;
    };
    auto box = [this](const char* name, int digits, const QString& tip) {
        auto* b = new QLineEdit(this);
        SelectAllOnFocus(b);
        b->setObjectName(QString::fromLatin1(name));
        b->setMaxLength(digits);
        // Digits only: no sign, so no minus.
        b->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), b));
        b->setToolTip(tip);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8 + 12);
        return b;
    };
    auto check = [this](const char* name, const QString& tip, const QString& caption = {}) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        c->setToolTip(tip);
        return c;
    };

    auto* table = new QGroupBox(QStringLiteral("Table"), this);
    auto* tableForm = new QFormLayout(table);
    cboNumDecks_ = list("cboNumDecks", GameOptionsEditor::DeckCounts(),
                        QStringLiteral("Change takes place when you start a New Game"));
    cboDealSpeed_ = list("cboDealSpeed", GameOptionsEditor::DealSpeeds());
    cboShufflePoint_ = list("cboShufflePoint", GameOptionsEditor::ShufflePoints(),
                            QStringLiteral("Point in the Pack where the Dealer shuffles."));
    using Box = GameOptionsEditor::Box;
    txtMin_ = box("txtMin", GameOptionsEditor::BoxDigits(Box::TableMin), QStringLiteral("Minimum of $1."));
    txtMax_ = box("txtMax", GameOptionsEditor::BoxDigits(Box::TableMax), QStringLiteral("Maximum of $100,000."));
    txtBetIncrement_ = box("txtBetIncrement", GameOptionsEditor::BoxDigits(Box::BetIncrement),
                           QStringLiteral("Set the Bet Increment when using +/- buttons."));
    tableForm->addRow(QStringLiteral("Decks:"), cboNumDecks_);
    tableForm->addRow(QStringLiteral("Play Speed:"), cboDealSpeed_);
    tableForm->addRow(QStringLiteral("Penetration:"), cboShufflePoint_);
    tableForm->addRow(QStringLiteral("Table Min:"), txtMin_);
    tableForm->addRow(QStringLiteral("Table Max:"), txtMax_);
    tableForm->addRow(QStringLiteral("Bet Increment:"), txtBetIncrement_);
    body->addWidget(table, 1, 0);

    auto* play = new QGroupBox(QStringLiteral("Play"), this);
    auto* playForm = new QFormLayout(play);
    chkToughHands_ = check("chkToughHands", QStringLiteral("Deals only Pairs or Soft Hands."));
    chkHandTotals_ =
        check("chkHandTotals", QStringLiteral("You must start a new game for this option to become active"));
    chkLetItRide_ =
        check("chkLetItRide", QStringLiteral("Bet is not automatically removed from table after every hand."));
    chkLeaveCardsOnTable_ =
        check("chkLeaveCardsOnTable", QStringLiteral("Leave the cards on the table until the start of the next hand."));
    chkBlackJackMessages_ =
        check("chkBlackJackMessages", QStringLiteral("Don't show alerts when dealer or player has a Blackjack"));
    playForm->addRow(QStringLiteral("Tough Hands:"), chkToughHands_);
    playForm->addRow(QStringLiteral("Show Hand Totals:"), chkHandTotals_);
    playForm->addRow(QStringLiteral("Let Bet Ride:"), chkLetItRide_);
    playForm->addRow(QStringLiteral("Leave Cards on Table:"), chkLeaveCardsOnTable_);
    playForm->addRow(QStringLiteral("Hide BlackJack Messages:"), chkBlackJackMessages_);
    body->addWidget(play, 1, 1);

    auto* sound = new QGroupBox(QStringLiteral("Sound"), this);
    auto* soundForm = new QFormLayout(sound);
    chkSounds_ = check("chkSounds", QStringLiteral("Background sounds...Card flips, chips etc."));
    chkWinLoseSounds_ = check("chkWinLoseSounds", QStringLiteral("Sounds played after winning or losing a Hand."));
    chkMidi_ = check("chkMidi", QStringLiteral("Toggle Music On/Off."));
    cboMidi_ = list("cboMidi", editor_.MusicTracks());
    chkRandomize_ = check("chkRandomize", QStringLiteral("Play all tracks in Random Order."));
    hsMusicVolume_ = new QSlider(Qt::Horizontal, this);
    hsMusicVolume_->setObjectName(QStringLiteral("hsMusicVolume"));
    int32_t low = 0, high = 100;
    editor_.VolumeRange(low, high);
    hsMusicVolume_->setRange(low, high);
    hsMusicVolume_->setSingleStep(std::max(1, high / 10));
    hsMusicVolume_->setPageStep(std::max(1, high / 10));
    hsMusicVolume_->setMinimumWidth(120);
    soundForm->addRow(QStringLiteral("Game Sounds:"), chkSounds_);
    soundForm->addRow(QStringLiteral("Win/Lose Sounds:"), chkWinLoseSounds_);
    soundForm->addRow(QStringLiteral("Music On/Off:"), chkMidi_);
    soundForm->addRow(QStringLiteral("Music Track:"), cboMidi_);
    soundForm->addRow(QStringLiteral("Randomize Tracks:"), chkRandomize_);
    soundForm->addRow(QStringLiteral("Master Volume:"), hsMusicVolume_);
    body->addWidget(sound, 1, 2);
    outer->addLayout(body);

    AddChangeNote(this, outer, ChangeNote(game_.st));
    const FileButtonRow row = AddFileButtonRow(
        this, outer, "cmdLoad",
        {QStringLiteral("Load a Saved Game Options Set."), QStringLiteral("Save the Current Game Options Set."), {}});
    cmdLoad_ = row.open;
    cmdSave_ = row.save;
    cmdOK_ = row.ok;
    cmdCancel_ = row.cancel;
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmGameOptions::DrawBacks() {
    const qreal dpr = devicePixelRatioF();
    picCardBacks_->picture = paint::BlankPixmap(picCardBacks_->size(), dpr);
    CardCanvas canvas;
    canvas.picture = &picCardBacks_->picture;
    canvas.repaint = [this](const QRect& area) { picCardBacks_->update(area); };
    cards_.SetSurface(CardSurface::BackChooser, canvas);
    for (int back = 1; back <= kBacks; ++back)
        game_.cards.DrawBack(CardSurface::BackChooser, back, BackPlace(back).x(), BackPlace(back).y());
}

void frmGameOptions::ShowControls(const GameOptionControls& c) {
    const bool wasFilling = filling_;
    filling_ = true;
    if (QAbstractButton* back = optBacks_->button(c.DeckBack)) back->setChecked(true);
    picCardBacks_->selected = c.DeckBack;
    picCardBacks_->update();
    Select(cboNumDecks_, c.NumDecks);
    Select(cboDealSpeed_, c.DealSpeed);
    Select(cboShufflePoint_, c.ShufflePointText);
    txtMin_->setText(Text(c.TableMin));
    txtMax_->setText(Text(c.TableMax));
    txtBetIncrement_->setText(Text(c.BetIncrement));
    chkSounds_->setChecked(c.Sounds);
    chkWinLoseSounds_->setChecked(c.WinLoseSounds);
    chkToughHands_->setChecked(c.ToughHands);
    chkHandTotals_->setChecked(c.ShowHandTotals);
    chkMidi_->setChecked(c.Music);
    Select(cboMidi_, c.MusicTrack);
    chkRandomize_->setChecked(c.RandomizeTracks);
    chkLetItRide_->setChecked(c.LetItRide);
    chkLeaveCardsOnTable_->setChecked(c.LeaveCardsOnTable);
    chkBlackJackMessages_->setChecked(c.HideBlackJackMessages);
    hsMusicVolume_->setValue(c.Volume);
    EnableMusicControls(c.Music);
    lblGameOptionName_->SetCaption(Text(editor_.NameCaption()));
    filling_ = wasFilling;
}

GameOptionControls frmGameOptions::ReadControls() const {
    GameOptionControls c;
    c.NumDecks = Std(cboNumDecks_->currentText());
    c.DeckBack = static_cast<int16_t>(std::max(1, optBacks_->checkedId()));
    c.DealSpeed = Std(cboDealSpeed_->currentText());
    c.TableMin = Std(txtMin_->text());
    c.TableMax = Std(txtMax_->text());
    c.BetIncrement = Std(txtBetIncrement_->text());
    c.Sounds = chkSounds_->isChecked();
    c.WinLoseSounds = chkWinLoseSounds_->isChecked();
    c.ToughHands = chkToughHands_->isChecked();
    c.ShowHandTotals = chkHandTotals_->isChecked();
    c.ShufflePointText = Std(cboShufflePoint_->currentText());
    c.Music = chkMidi_->isChecked();
    c.MusicTrack = Std(cboMidi_->currentText());
    c.RandomizeTracks = chkRandomize_->isChecked();
    c.LetItRide = chkLetItRide_->isChecked();
    c.LeaveCardsOnTable = chkLeaveCardsOnTable_->isChecked();
    c.HideBlackJackMessages = chkBlackJackMessages_->isChecked();
    c.Volume = hsMusicVolume_->value();
    return c;
}

void frmGameOptions::EnableMusicControls(bool on) {
    cboMidi_->setEnabled(on);
    chkRandomize_->setEnabled(on);
}

void frmGameOptions::ConnectControls() {
    auto chooseBack = [this](int back) {
        if (filling_) return;
        editor_.ChooseDeckBack(static_cast<int16_t>(back));
        picCardBacks_->selected = back;
        picCardBacks_->update();
        if (QAbstractButton* option = optBacks_->button(back)) option->setChecked(true);
        game_.table().Repaint();  // the cards face down on the felt take the new back
    };
    connect(optBacks_, &QButtonGroup::idClicked, this, chooseBack);
    picCardBacks_->onClick = chooseBack;
    connect(chkMidi_, &QCheckBox::clicked, this, [this](bool on) {
        if (filling_) return;
        EnableMusicControls(on);
        editor_.SetMusic(on, Std(cboMidi_->currentText()), chkRandomize_->isChecked());
    });
    connect(hsMusicVolume_, &QSlider::valueChanged, this, [this](int value) {
        if (!filling_) editor_.SetVolume(value);
    });
    connect(cmdLoad_, &QPushButton::clicked, this, [this] {
        GameOptionControls controls = ReadControls();
        filling_ = true;
        if (editor_.OpenGameOptions(controls)) ShowControls(controls);
        filling_ = false;
    });
    connect(cmdSave_, &QPushButton::clicked, this, [this] {
        editor_.SaveGameOptions(ReadControls());
        lblGameOptionName_->SetCaption(Text(editor_.NameCaption()));
    });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &frmGameOptions::reject);
}

void frmGameOptions::Ok() {
    GameOptionControls controls = ReadControls();
    const GameOptionsEditor::OkResult result = editor_.Ok(controls);
    if (result.close) {
        accept();
        return;
    }
    filling_ = true;
    txtMax_->setText(Text(controls.TableMax));
    txtBetIncrement_->setText(Text(controls.BetIncrement));
    filling_ = false;
    using Box = GameOptionsEditor::Box;
    QLineEdit* focus = result.focus == Box::TableMin       ? txtMin_
                       : result.focus == Box::TableMax     ? txtMax_
                       : result.focus == Box::BetIncrement ? txtBetIncrement_
                                                           : nullptr;
    if (focus) focus->setFocus();
}

void frmGameOptions::done(int result) {
    if (result != Accepted && !editor_.Cancel()) return;  // the dealer is playing
    QDialog::done(result);
}

QString frmGameOptions::NameCaption() const { return lblGameOptionName_->Caption(); }

void ShowGameOptions(QWidget* owner, GameSession& game, FileChooser& chooser, OptionsMedia& media,
                     QtCardLibrary& cards) {
    const SettingsChange change(game);
    frmGameOptions dialog(owner, game, chooser, media, cards);
    dialog.exec();
}

}  // namespace vd
