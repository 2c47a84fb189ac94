#include "desktop/training/frmStrategy.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/media/HelpImage.h"
#include "desktop/media/HelpKey.h"
#include "desktop/media/frmMessage.h"
#include "desktop/paint/PaintHelpers.h"
#include "desktop/rules/QtFileChooser.h"
#include "desktop/widgets/FeltPanel.h"
#include "desktop/widgets/ShadowText.h"
#include "engine/analysis/GameInPlay.h"
#include "engine/core/Game.h"
#include "engine/training/StrategyCost.h"

namespace vd {

namespace {

constexpr int kCellWidth = 38;
constexpr int kCellHeight = 24;
const QColor kCaptionColor(236, 236, 220);
// The dealer's strong cards, 7 to Ace, have a lighter header.
const QColor kWeakHeader(22, 96, 44);
const QColor kStrongHeader(70, 150, 90);

QColor Rgb(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QPushButton* NewButton(QWidget* owner, const char* name, const char* caption, const char* tip) {
    auto* button = new QPushButton(QString::fromUtf8(caption), owner);
    button->setObjectName(QString::fromLatin1(name));
    if (tip) button->setToolTip(QString::fromUtf8(tip));
    button->setAutoDefault(false);
    return button;
}

QLabel* ColumnHeader(QWidget* owner, const QString& caption, bool strong) {
    auto* header = new QLabel(caption, owner);
    header->setAlignment(Qt::AlignCenter);
    header->setFont(paint::DejaVu(13, true));
    header->setFixedSize(kCellWidth, kCellHeight);
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, strong ? kStrongHeader : kWeakHeader);
    palette.setColor(QPalette::WindowText, QColor(250, 246, 220));
    header->setPalette(palette);
    return header;
}

}  // namespace

// --- a cell ---------------------------------------------------------------------

StrategyCellLabel::StrategyCellLabel(QWidget* parent, int index) : QLabel(parent), index_(index) {
    setObjectName(QStringLiteral("lblChoice%1").arg(index));
    setAlignment(Qt::AlignCenter);
    setFont(paint::DejaVu(13, true));
    setFixedSize(kCellWidth, kCellHeight);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
    ShowCode("");
}

void StrategyCellLabel::ShowCode(const std::string& cell) {
    const std::string code = ShownCode(cell);
    setText(QString::fromStdString(code));
    const PlayCodeLook* look = LookOfCode(code);
    if (!look) return;  // a text outside the eight codes keeps its colours
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Rgb(look->back));
    palette.setColor(QPalette::WindowText, Rgb(look->text));
    setPalette(palette);
    setToolTip(QString::fromUtf8(look->legend));
}

void StrategyCellLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint()) && onClick) onClick(index_, event->button() == Qt::LeftButton);
    QLabel::mouseReleaseEvent(event);
}

// --- the window -------------------------------------------------------------------

frmStrategy::frmStrategy(Game& game, FileChooser* chooser, QWidget* owner)
    : QDialog(owner),
      game_(game),
      ownChooser_(chooser ? nullptr : std::make_unique<QtFileChooser>(this, game)),
      chooser_(chooser ? *chooser : *ownChooser_),
      editor_(game) {
    InstallHelpKey(this, HelpTopicId::BasicStrategies);
    setObjectName(QStringLiteral("frmStrategy"));
    setWindowTitle(QStringLiteral("Basic Strategy"));
    BuildControls();
    costWorker_ = std::make_unique<StrategyCostWorker>([this](uint64_t ticket, std::optional<StrategyCost> cost) {
        // Back on the window's own thread; dropped when the window has gone.
        QMetaObject::invokeMethod(
            this,
            [this, ticket, cost] {
                if (ticket != costTicket_) return;
                answeredTicket_ = ticket;
                const int decks = std::max<int>(1, game_.st.table.NumDecks);
                lblCost_->setText(
                    cost ? QString::fromStdString(StrategyCostLine(*cost, decks))
                         : QStringLiteral("What this strategy costs cannot be worked out for these rules."));
            },
            Qt::QueuedConnection);
    });
    try {
        editor_.Open();
        SetTable();
        AskCost();
    } catch (...) {
        game_.ReportCurrentException("frmStrategy.FormLoad");
    }
}

frmStrategy::~frmStrategy() = default;

QLabel* frmStrategy::TitleLabel() const { return lblTitle_; }
QLabel* frmStrategy::NameLabel() const { return lblStrategyName_; }
QLabel* frmStrategy::RowLabel(int row) const { return lblHand_.at(static_cast<size_t>(row - 1)); }

void frmStrategy::BuildControls() {
    const QColor front = ColorFromSetting(game_.st.options.ColorStatus);

    auto* band = new FeltPanel(this, QStringLiteral("picTitle"), 5);
    lblTitle_ = new ShadowText(band, QStringLiteral("lblTitle"), QString(), front);
    lblTitle_->setFont(paint::DejaVu(20, true));
    lblStrategyName_ = new ShadowText(band, QStringLiteral("lblStrategyName"), QString(), kCaptionColor);
    lblStrategyName_->setFont(paint::DejaVu(14, true));
    imgHelp_ = new HelpImage(band);
    imgHelp_->onClick = [this] {
        try {
            editor_.Help();
        } catch (...) {
            game_.ReportCurrentException("frmStrategy.WizardHelp");
        }
    };
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(16, 10, 12, 10);
    auto* titles = new QVBoxLayout;
    titles->addWidget(lblTitle_);
    titles->addWidget(lblStrategyName_);
    bandLayout->addLayout(titles, 1);
    bandLayout->addWidget(imgHelp_, 0, Qt::AlignTop);

    cmdHardTotals_ = NewButton(this, "cmdHardTotals", "&Hard", nullptr);
    cmdSoftTotals_ = NewButton(this, "cmdSoftTotals", "So&ft", nullptr);
    cmdPairs_ = NewButton(this, "cmdPairs", "&Pairs", nullptr);
    auto* tableButtons = new QVBoxLayout;
    for (QPushButton* button : {cmdHardTotals_, cmdSoftTotals_, cmdPairs_}) tableButtons->addWidget(button);
    tableButtons->addSpacing(12);
    tableButtons->addWidget(BuildLegend());
    tableButtons->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(BuildGrid(), 0, Qt::AlignTop);
    middle->addLayout(tableButtons);

    cmdGenerate_ = NewButton(this, "cmdGenerate", "&Generate for these rules",
                             "Fill the tables with the best Basic Strategy for the current House Rules and decks.");
    lblCost_ = new QLabel(this);
    lblCost_->setObjectName(QStringLiteral("lblCost"));
    lblCost_->setWordWrap(true);
    lblCost_->setMinimumHeight(2 * fontMetrics().height());
    auto* costRow = new QHBoxLayout;
    costRow->addWidget(lblCost_, 1);
    costRow->addWidget(cmdGenerate_, 0, Qt::AlignVCenter);

    cmdLoad_ = NewButton(this, "cmdLoad", "&Open", "Load a Saved Strategy.");
    cmdSave_ = NewButton(this, "cmdSave", "&Save as...", "Save the Current Strategy.");
    cmdUse_ = NewButton(this, "cmdUse", "&Use", "Start Training Mode.");
    cmdDontUse_ = NewButton(this, "cmdDontUse", "S&top Using", "Stop Training Mode.");
    cmdCancel_ = NewButton(this, "cmdCancel", "&Cancel", nullptr);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdLoad_, cmdSave_, cmdUse_, cmdDontUse_}) buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel_);

    // Tab goes from the table buttons to Generate, then along the bottom row.
    QWidget* order[] = {cmdHardTotals_, cmdSoftTotals_, cmdPairs_,   cmdGenerate_, cmdLoad_,
                        cmdSave_,       cmdUse_,        cmdDontUse_, cmdCancel_};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(band);
    layout->addLayout(middle);
    layout->addLayout(costRow);
    layout->addLayout(buttons);

    connect(cmdHardTotals_, &QPushButton::clicked, this, [this] { ShowTable(ShownTable::Hard); });
    connect(cmdSoftTotals_, &QPushButton::clicked, this, [this] { ShowTable(ShownTable::Soft); });
    connect(cmdPairs_, &QPushButton::clicked, this, [this] { ShowTable(ShownTable::Pairs); });
    connect(cmdLoad_, &QPushButton::clicked, this, [this] { OpenClicked(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(cmdGenerate_, &QPushButton::clicked, this, [this] { GenerateClicked(); });
    connect(cmdUse_, &QPushButton::clicked, this, [this] {
        if (editor_.Use()) accept();
    });
    connect(cmdDontUse_, &QPushButton::clicked, this, [this] {
        if (game_.DealerIsPlaying()) return;
        editor_.StopUsing();
        accept();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        if (!game_.DealerIsPlaying()) reject();
    });
}

QWidget* frmStrategy::BuildGrid() {
    auto* panel = new FeltPanel(this, QStringLiteral("picGrid"), 9);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 12, 16, 16);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);

    auto* upCaption = new ShadowText(panel, QString(), QStringLiteral("Dealer's Up-Card"), kCaptionColor);
    upCaption->setFont(paint::DejaVu(13, true));
    upCaption->setAlignment(Qt::AlignCenter);
    grid->addWidget(upCaption, 0, 1, 1, 11);

    // Column 7 of the layout is the rule between the dealer's 6 and 7.
    auto layoutColumn = [](int column) { return column <= 5 ? column + 1 : column + 2; };
    const auto columns = DealerColumns();
    for (int column = 0; column < 10; ++column)
        grid->addWidget(ColumnHeader(panel, QString::fromStdString(columns[column]), column >= 5), 1,
                        layoutColumn(column));
    auto* rule = new QFrame(panel);
    rule->setFixedWidth(3);
    rule->setAutoFillBackground(true);
    QPalette rulePalette = rule->palette();
    rulePalette.setColor(QPalette::Window, QColor(214, 186, 92));
    rule->setPalette(rulePalette);
    grid->addWidget(rule, 1, 6, 11, 1);

    for (int row = 0; row < 10; ++row) {
        lblHand_[row] = new ShadowText(panel, QStringLiteral("lblHand%1").arg(row), QString(), kCaptionColor);
        lblHand_[row]->setFont(paint::DejaVu(14, true));
        lblHand_[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblHand_[row]->setMinimumWidth(34);
        grid->addWidget(lblHand_[row], row + 2, 0);
        for (int column = 0; column < 10; ++column) {
            const int index = row * 10 + column + 1;
            auto* cell = new StrategyCellLabel(panel, index);
            cell->onClick = [this](int clicked, bool forward) { CellClicked(clicked, forward); };
            lblChoice_[static_cast<size_t>(index - 1)] = cell;
            grid->addWidget(cell, row + 2, layoutColumn(column));
        }
    }
    return panel;
}

QWidget* frmStrategy::BuildLegend() {
    auto* legend = new QWidget(this);
    legend->setObjectName(QStringLiteral("picLegend"));
    auto* layout = new QGridLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(4);
    int row = 0;
    for (const PlayCodeLook& look : PlayCodeLooks()) {
        auto* swatch = new StrategyCellLabel(legend, 0);
        swatch->setCursor(Qt::ArrowCursor);
        swatch->ShowCode(look.code);
        layout->addWidget(swatch, row, 0);
        layout->addWidget(new QLabel(QString::fromUtf8(look.legend), legend), row, 1);
        ++row;
    }
    auto* note = new QLabel(QStringLiteral("If you can't Double Down, Split or Surrender\nthen Hit or Stand"), legend);
    note->setFont(paint::DejaVu(11));
    layout->addWidget(note, row, 0, 1, 2);
    return legend;
}

void frmStrategy::ShowTable(ShownTable table) {
    if (game_.DealerIsPlaying()) return;
    const char* procedure = table == ShownTable::Hard   ? "frmStrategy.cmdHardTotals"
                            : table == ShownTable::Soft ? "frmStrategy.cmdSoftTotals"
                                                        : "frmStrategy.cmdPairs";
    // The grid changes in one step.
    setUpdatesEnabled(false);
    try {
        editor_.Show(table);
        SetTable();
    } catch (...) {
        setUpdatesEnabled(true);
        game_.ReportCurrentException(procedure);
        return;
    }
    setUpdatesEnabled(true);
}

void frmStrategy::SetTable() {
    try {
        lblTitle_->setText(QString::fromStdString(editor_.Title()));
        lblStrategyName_->setText(QString::fromStdString(editor_.NameLine()));
        const auto rows = RowLabels(editor_.Shown());
        for (int row = 0; row < 10; ++row) lblHand_[row]->setText(QString::fromStdString(rows[row]));
        for (int index = 1; index <= 100; ++index) Cell(index)->ShowCode(editor_.Cell(index));
    } catch (...) {
        game_.ReportCurrentException("frmStrategy.SetTable");
    }
}

void frmStrategy::AskCost() {
    const GameState& st = game_.st;
    const int decks = std::max<int>(1, st.table.NumDecks);
    lblCost_->setText(QStringLiteral("Working out what this strategy costs against the best one..."));
    costTicket_ = costWorker_->Request(
        analysis::RulesInForce(st), decks,
        analysis::StrategyTables{st.options.HardTable, st.options.SoftTable, st.options.PairsTable});
}

void frmStrategy::CellClicked(int index, bool forward) {
    if (!editor_.Click(index, forward)) return;
    Cell(index)->ShowCode(editor_.Cell(index));
    AskCost();
}

std::string frmStrategy::ChooseFile(bool save) {
    FileRequest request;
    request.DialogMode = save ? FileDialogMode::Save : FileDialogMode::Open;
    request.InitDir = game_.Folder().FullPath("\\Data");
    request.DialogTitle = save ? kSaveStrategyTitle : kOpenStrategyTitle;
    request.Filter = kStrategyFilter;
    if (!game_.st.options.BasicStrategy.empty()) request.FilesInUse.push_back(game_.st.options.BasicStrategy);
    return chooser_.ChooseFile(request);
}

void frmStrategy::OpenClicked() {
    if (game_.DealerIsPlaying()) return;
    const bool opened = editor_.OpenFile(ChooseFile(false));
    SetTable();
    if (opened) AskCost();
}

void frmStrategy::SaveClicked() {
    if (game_.DealerIsPlaying()) return;
    editor_.SaveAs(ChooseFile(true));
    SetTable();
}

void frmStrategy::GenerateClicked() {
    if (game_.DealerIsPlaying()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool generated = editor_.GenerateForRules();
    QApplication::restoreOverrideCursor();
    if (!generated) return;
    SetTable();
    AskCost();
}

void RunStrategyEditor(Game& game, QWidget* owner) {
    if (game.DealerIsPlaying()) return;
    frmStrategy editor(game, nullptr, owner);
    editor.exec();
}

}  // namespace vd
