/*
 * A modal dialog that edits a counting system held in a CountingEditor. BuildControls makes a
 * scroll bar and a number label for the start count and for each card value from 1 to 10. The
 * constructor fills the editor from the game, and ShowEditor copies the editor into the controls.
 * When the user moves a bar, its label updates and ReadControls writes every bar back into the
 * editor. Open, Save as, Use and Stop Using pass the editor to engine calls, with the picker
 * supplying file paths. Every button and the help button do nothing while the dealer is playing.
 */
#include "desktop/counting/frmCardCounting.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "desktop/media/HelpKey.h"
#include "desktop/rules/QtFileChooser.h"
#include "engine/core/Game.h"
#include "engine/rules/FileChooserModel.h"

namespace vd {

namespace {

// The captions are indexed by card value, so row cardValue gets kCardCaptions[cardValue]; entry
// [0] is never shown, matching the unused slot of the value arrays.
constexpr const char* kCardCaptions[] = {
    "", "Ace:", "Two:", "Three:", "Four:", "Five:", "Six:", "Seven:", "Eight:", "Nine:", "Ten:"};

// The bar runs from -limit to limit and starts at 0. Single step and page step are both 1, so a
// click on the track moves the value by one point, just like an arrow click.
QScrollBar* NewBar(QWidget* owner, int limit) {
    auto* bar = new QScrollBar(Qt::Horizontal, owner);
    bar->setRange(-limit, limit);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(0);
    bar->setMinimumWidth(220);
    return bar;
}

QLabel* NewNumber(QWidget* owner) {
    auto* label = new QLabel(QStringLiteral("0"), owner);
    label->setMinimumWidth(32);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A null tip leaves the button without a tooltip, as with Cancel.
QPushButton* NewButton(QWidget* owner, const char* caption, const char* tip) {
    auto* button = new QPushButton(QString::fromUtf8(caption), owner);
    if (tip) button->setToolTip(QString::fromUtf8(tip));
    return button;
}

}  // namespace

frmCardCounting::frmCardCounting(Game& game, FilePicker picker, QWidget* owner)
    : QDialog(owner), game_(game), picker_(std::move(picker)) {
    setWindowTitle(QStringLiteral("Card Counting Systems"));
    InstallHelpKey(this, HelpTopicId::CountingSystems);
    BuildControls();
    // The bars all start at 0 from BuildControls. The editor is filled from the game first, and
    // only then does ShowEditor copy it into the controls.
    OpenCountingEditor(game_, editor_);
    ShowEditor();
}

void frmCardCounting::BuildControls() {
    auto* grid = new QGridLayout;
    // Row 0 is the start count and rows 1 to 10 are the card values, so a row number equals the
    // card value it edits.
    auto addRow = [&](int row, const char* caption, QScrollBar* bar, QLabel* number) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        grid->addWidget(bar, row, 1);
        grid->addWidget(number, row, 2);
        // The label follows every change. The editor is written back only for changes the user
        // makes, because ShowEditor sets showing_ while it moves the bars.
        connect(bar, &QScrollBar::valueChanged, this, [this, number](int value) {
            number->setText(QString::number(value));
            if (!showing_) ReadControls();
        });
    };
    hsb2_ = NewBar(this, kStartCountLimit);
    lblStartCount_ = NewNumber(this);
    addRow(0, "Start Count:", hsb2_, lblStartCount_);
    for (int cardValue = 1; cardValue <= 10; ++cardValue) {
        hsb1_[cardValue] = NewBar(this, kCardCountLimit);
        lblCount_[cardValue] = NewNumber(this);
        addRow(cardValue, kCardCaptions[cardValue], hsb1_[cardValue], lblCount_[cardValue]);
    }

    lblSystem_ = new QLabel(this);
    imgHelp_ = new QToolButton(this);
    imgHelp_->setText(QStringLiteral("?"));
    imgHelp_->setToolTip(QStringLiteral("Help"));
    auto* top = new QHBoxLayout;
    top->addWidget(lblSystem_, 1);
    top->addWidget(imgHelp_);

    cmdLoad_ = NewButton(this, "&Open", "Load a Saved Counting System.");
    cmdSave_ = NewButton(this, "&Save as...", "Save the Current Counting System.");
    cmdUse_ = NewButton(this, "&Use", "Start Counting Mode.");
    cmdDontUse_ = NewButton(this, "S&top Using", "Stop Counting Mode.");
    cmdCancel_ = NewButton(this, "&Cancel", nullptr);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdLoad_, cmdSave_, cmdUse_, cmdDontUse_, cmdCancel_}) buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    // Never smaller than its contents, whatever the screen scale does to the fonts.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(cmdLoad_, &QPushButton::clicked, this, [this] { OpenClicked(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(cmdUse_, &QPushButton::clicked, this, [this] { UseClicked(); });
    connect(cmdDontUse_, &QPushButton::clicked, this, [this] { DontUseClicked(); });
    // Cancel and the help button are ignored while the dealer is playing, like the other buttons.
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        if (!game_.DealerIsPlaying()) reject();
    });
    connect(imgHelp_, &QToolButton::clicked, this, [this] {
        if (!game_.DealerIsPlaying()) ShowCountingHelp(game_);
    });
}

// The controls and the name line from the editor.
void frmCardCounting::ShowEditor() {
    // showing_ guards the valueChanged handlers. Without it, each setValue would call ReadControls
    // and copy the half-updated bars over the editor's values not yet shown. The labels are set
    // directly because setValue emits nothing when a bar already holds the value, for example 0 on
    // a freshly built bar.
    showing_ = true;
    hsb2_->setValue(editor_.values.StartCount);
    lblStartCount_->setText(QString::number(editor_.values.StartCount));
    for (int cardValue = 1; cardValue <= 10; ++cardValue) {
        hsb1_[cardValue]->setValue(editor_.values.Values[cardValue]);
        lblCount_[cardValue]->setText(QString::number(editor_.values.Values[cardValue]));
    }
    lblSystem_->setText(QString::fromStdString(editor_.nameLine));
    showing_ = false;
}

void frmCardCounting::ReadControls() {
    // Every bar is copied into the editor. The bars' ranges keep each value small enough for
    // int16_t.
    editor_.values.StartCount = static_cast<int16_t>(hsb2_->value());
    for (int cardValue = 1; cardValue <= 10; ++cardValue)
        editor_.values.Values[cardValue] = static_cast<int16_t>(hsb1_[cardValue]->value());
}

void frmCardCounting::OpenClicked() {
    if (game_.DealerIsPlaying()) return;
    // The picker opens in open mode. Its result, which is empty on cancel, goes straight to
    // LoadCountingSystem, and ShowEditor then shows whatever the editor holds.
    LoadCountingSystem(game_, editor_, picker_(false));
    ShowEditor();
}

void frmCardCounting::SaveClicked() {
    if (game_.DealerIsPlaying()) return;
    // The bars are read first so that the saved file gets the values as they stand on screen.
    ReadControls();
    SaveCountingSystem(game_, editor_, picker_(true));
    ShowEditor();
}

void frmCardCounting::UseClicked() {
    if (game_.DealerIsPlaying()) return;
    ReadControls();
    // The dialog closes only when the system was put in use; otherwise it stays open with the
    // edits.
    if (UseCountingSystem(game_, editor_.values)) accept();
}

void frmCardCounting::DontUseClicked() {
    if (game_.DealerIsPlaying()) return;
    // Stop Using always closes the dialog with accept.
    StopUsingCountingSystem(game_);
    accept();
}

// The program's own file chooser over the data folder's *.VDC files: it never
// leaves that folder, asks before it replaces a file and keeps the system in
// use from being deleted.
frmCardCounting::FilePicker DataFolderCountingPicker(Game& game, QWidget* owner) {
    // The game is captured by reference and the owner as a pointer, so the picker must not outlive
    // either of them. Each call builds a fresh request.
    return [&game, owner](bool save) {
        FileRequest request;
        request.DialogMode = save ? FileDialogMode::Save : FileDialogMode::Open;
        request.InitDir = game.Folder().Resolve("\\Data").string();
        request.DialogTitle = save ? kSaveCountingTitle : kOpenCountingTitle;
        request.Filter = kCountingFilter;
        // The files in use are looked up on every call, so a system put in use since the last pick
        // is covered.
        request.FilesInUse = FilesInUse(game);
        QtFileChooser chooser(owner, game);
        return chooser.ChooseFile(request);
    };
}

void RunCardCounting(Game& game, QWidget* owner) {
    // Nothing opens while the dealer is playing. exec blocks until the dialog is accepted or
    // rejected, and the editor lives only for that call.
    if (game.DealerIsPlaying()) return;
    frmCardCounting editor(game, DataFolderCountingPicker(game, owner), owner);
    editor.exec();
}

}  // namespace vd
