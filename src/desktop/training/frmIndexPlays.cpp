#include "desktop/training/frmIndexPlays.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <random>

#include "desktop/media/HelpKey.h"
#include "engine/core/Game.h"
#include "engine/training/IndexAdvice.h"
#include "engine/training/IndexTable.h"

namespace vd {

namespace {

constexpr IndexFilter kFilters[] = {IndexFilter::MostValuable, IndexFilter::All,   IndexFilter::Hard,
                                    IndexFilter::Soft,         IndexFilter::Pairs, IndexFilter::Insurance};
// The answer buttons: caption, answer.
constexpr std::pair<const char*, const char*> kAnswers[] = {
    {"&Hit", "H"},       {"&Stand", "S"},  {"&Double", "D"},       {"S&plit", "P"},
    {"Su&rrender", "R"}, {"&Insure", "I"}, {"&No Insurance", "N"},
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmIndexPlays::frmIndexPlays(Game& game, QWidget* owner) : QDialog(owner), game_(game) {
    setObjectName(QStringLiteral("frmIndexPlays"));
    setWindowTitle(QStringLiteral("Index Plays"));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->addTab(BuildTablePage(), QStringLiteral("Index &Table"));
    tabs_->addTab(BuildDrillPage(), QStringLiteral("Index D&rills"));
    layout->addWidget(tabs_);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
    resize(720, 520);
    InstallHelpKey(this, HelpTopicId::IndexPlays);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1 && drill_ && !drill_->Empty() && lblQuestion_->text().isEmpty()) NextQuestion();
    });
    LoadTable();
}

frmIndexPlays::~frmIndexPlays() { StopWork(); }

QWidget* frmIndexPlays::BuildTablePage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    lblCaption_ = new QLabel(page);
    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    lblCaption_->setWordWrap(true);
    layout->addWidget(lblCaption_);
    auto* filterRow = new QHBoxLayout;
    auto* filterLabel = new QLabel(QStringLiteral("&Show:"), page);
    cboFilter_ = new QComboBox(page);
    cboFilter_->setObjectName(QStringLiteral("cboFilter"));
    for (IndexFilter filter : kFilters) cboFilter_->addItem(Text(FilterName(filter)));
    filterLabel->setBuddy(cboFilter_);
    connect(cboFilter_, &QComboBox::currentIndexChanged, this, [this] { ShowRows(); });
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(cboFilter_);
    filterRow->addStretch();
    layout->addLayout(filterRow);
    grdPlays_ = new QTableWidget(0, 6, page);
    grdPlays_->setObjectName(QStringLiteral("grdPlays"));
    grdPlays_->setHorizontalHeaderLabels({QStringLiteral("Hand"), QStringLiteral("Up"), QStringLiteral("Index"),
                                          QStringLiteral("Play"), QStringLiteral("Instead of"),
                                          QStringLiteral("Gain per 100")});
    grdPlays_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPlays_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPlays_->verticalHeader()->setVisible(false);
    grdPlays_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdPlays_->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    layout->addWidget(grdPlays_, 1);
    auto* workRow = new QHBoxLayout;
    cmdWorkOut_ = new QPushButton(QStringLiteral("&Work Out for These Rules"), page);
    cmdWorkOut_->setObjectName(QStringLiteral("cmdWorkOut"));
    connect(cmdWorkOut_, &QPushButton::clicked, this, &frmIndexPlays::WorkOut);
    barProgress_ = new QProgressBar(page);
    barProgress_->setObjectName(QStringLiteral("barProgress"));
    barProgress_->setRange(0, 100);
    barProgress_->setValue(0);
    barProgress_->setVisible(false);
    workRow->addWidget(cmdWorkOut_);
    workRow->addWidget(barProgress_, 1);
    layout->addLayout(workRow);
    return page;
}

QWidget* frmIndexPlays::BuildDrillPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    chkRunning_ = new QCheckBox(QStringLiteral("Show the r&unning count and the decks left"), page);
    chkRunning_->setObjectName(QStringLiteral("chkRunning"));
    connect(chkRunning_, &QCheckBox::toggled, this, [this](bool on) {
        if (drill_) drill_->ShowRunningCount(on);
        NextQuestion();
    });
    layout->addWidget(chkRunning_);
    lblQuestion_ = new QLabel(page);
    lblQuestion_->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion_->setWordWrap(true);
    QFont big = lblQuestion_->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    lblQuestion_->setFont(big);
    lblQuestion_->setMinimumHeight(60);
    layout->addWidget(lblQuestion_);
    auto* answers = new QHBoxLayout;
    for (const auto& [caption, answer] : kAnswers) {
        auto* button = new QPushButton(QString::fromLatin1(caption), page);
        button->setObjectName(QStringLiteral("cmdAnswer") + QString::fromLatin1(answer));
        const QString letter = QString::fromLatin1(answer);
        connect(button, &QPushButton::clicked, this, [this, letter] { AnswerDrill(letter); });
        answers->addWidget(button);
        cmdAnswers_.push_back(button);
    }
    layout->addLayout(answers);
    lblResult_ = new QLabel(page);
    lblResult_->setObjectName(QStringLiteral("lblResult"));
    lblResult_->setWordWrap(true);
    layout->addWidget(lblResult_);
    lblScore_ = new QLabel(page);
    lblScore_->setObjectName(QStringLiteral("lblScore"));
    layout->addWidget(lblScore_);
    auto* next = new QPushButton(QStringLiteral("Ne&xt Hand"), page);
    next->setObjectName(QStringLiteral("cmdNext"));
    connect(next, &QPushButton::clicked, this, &frmIndexPlays::NextQuestion);
    auto* nextRow = new QHBoxLayout;
    nextRow->addWidget(next);
    nextRow->addStretch();
    layout->addLayout(nextRow);
    layout->addStretch();
    return page;
}

void frmIndexPlays::LoadTable() {
    std::string why;
    const IndexPlaysTable* table = IndexPlaysInForce(game_, &why);
    plays_ = table ? table->plays : std::vector<analysis::IndexPlay>{};
    lblCaption_->setText(Text(IndexTableCaption(game_)));
    std::string noRequest;
    cmdWorkOut_->setEnabled(IndexRequestInForce(game_, noRequest).has_value());
    drill_.reset();
    if (table) {
        std::vector<analysis::IndexPlay> asked;
        for (const IndexRow& row : FilteredRows(plays_, IndexFilter::MostValuable)) asked.push_back(row.source);
        drill_ = std::make_unique<IndexDrill>(plays_, table->trueCount, table->decks, asked);
        drill_->ShowRunningCount(chkRunning_->isChecked());
    }
    lblQuestion_->clear();
    lblResult_->clear();
    lblScore_->setText(drill_ ? Text(drill_->ScoreText()) : QStringLiteral("No index table for the rules in force."));
    for (QPushButton* button : cmdAnswers_) button->setEnabled(drill_ != nullptr && !drill_->Empty());
    ShowRows();
    if (tabs_->currentIndex() == 1) NextQuestion();
}

void frmIndexPlays::ShowRows() {
    const int choice = std::max(0, cboFilter_->currentIndex());
    const std::vector<IndexRow> rows = FilteredRows(plays_, kFilters[choice]);
    grdPlays_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const IndexRow& row = rows[static_cast<size_t>(r)];
        int column = 0;
        for (const std::string* text : {&row.hand, &row.up, &row.index, &row.play, &row.basic, &row.gain}) {
            auto* item = new QTableWidgetItem(Text(*text));
            if (column == 2 || column == 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdPlays_->setItem(r, column++, item);
        }
    }
}

void frmIndexPlays::WorkOut() {
    std::string why;
    const auto request = IndexRequestInForce(game_, why);
    if (!request) {
        lblCaption_->setText(Text(why));
        return;
    }
    request_ = *request;
    cmdWorkOut_->setEnabled(false);
    barProgress_->setValue(0);
    barProgress_->setVisible(true);
    finished_ = false;
    QPointer<frmIndexPlays> window(this);
    worker_ = std::jthread([this, window, request = request_](std::stop_token stop) {
        auto progress = [window](double done) {
            QMetaObject::invokeMethod(
                window,
                [window, done] {
                    if (window) window->barProgress_->setValue(static_cast<int>(done * 100));
                },
                Qt::QueuedConnection);
        };
        std::optional<std::vector<analysis::IndexPlay>> plays;
        QString failure;
        try {
            plays = analysis::GenerateIndices(request, progress, stop);
        } catch (const std::exception& error) {
            failure = QString::fromStdString(error.what());
        }
        QMetaObject::invokeMethod(
            window,
            [window, plays, failure] {
                if (window) window->WorkedOut(plays, failure);
            },
            Qt::QueuedConnection);
    });
}

void frmIndexPlays::WorkedOut(std::optional<std::vector<analysis::IndexPlay>> plays, QString failure) {
    finished_ = true;
    barProgress_->setVisible(false);
    cmdWorkOut_->setEnabled(true);
    // Failures are told on the caption line: no message box waits on the work.
    if (!failure.isEmpty()) {
        lblCaption_->setText(QStringLiteral("The index plays could not be worked out: ") + failure);
        return;
    }
    if (!plays) return;  // stopped
    try {
        SaveIndexPlays(game_, request_, *plays);
    } catch (const std::exception& error) {
        lblCaption_->setText(QStringLiteral("The index plays could not be saved: ") + Text(error.what()));
        return;
    }
    LoadTable();
}

void frmIndexPlays::StopWork() {
    if (!worker_.joinable()) return;
    worker_.request_stop();
    worker_.join();
}

void frmIndexPlays::NextQuestion() {
    if (!drill_ || drill_->Empty()) return;
    drill_->Next(game_.random);
    lblQuestion_->setText(Text(drill_->QuestionText()));
    lblResult_->clear();
}

void frmIndexPlays::AnswerDrill(const QString& answer) {
    if (!drill_ || drill_->Empty()) return;
    if (lblQuestion_->text().isEmpty()) NextQuestion();
    const IndexDrill::Result result = drill_->Answer(answer.toStdString());
    lblResult_->setText(Text(result.text));
    QPalette palette = lblResult_->palette();
    palette.setColor(QPalette::WindowText, result.right ? QColor(0, 110, 0) : QColor(170, 0, 0));
    lblResult_->setPalette(palette);
    lblScore_->setText(QStringLiteral("Score: ") + Text(drill_->ScoreText()));
}

void frmIndexPlays::keyPressEvent(QKeyEvent* event) {
    // The play keys answer on the drills' page; Enter or Space deals the next hand.
    if (tabs_->currentIndex() == 1 && event->modifiers() == Qt::NoModifier) {
        const QString key = event->text().toUpper();
        for (const auto& [caption, answer] : kAnswers) {
            (void)caption;
            if (key == QString::fromLatin1(answer)) {
                AnswerDrill(key);
                return;
            }
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            NextQuestion();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void frmIndexPlays::closeEvent(QCloseEvent* event) {
    StopWork();
    QDialog::closeEvent(event);
}

void RunIndexPlays(Game& game, QWidget* owner) {
    // Modal over the table without a loop of its own: the table waits, the
    // work goes on in the background.
    auto* window = new frmIndexPlays(game, owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

}  // namespace vd
