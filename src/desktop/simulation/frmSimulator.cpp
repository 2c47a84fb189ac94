#include "desktop/simulation/frmSimulator.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include "desktop/media/HelpKey.h"
#include "engine/core/Game.h"
#include "engine/simulation/EngineTable.h"
#include "engine/simulation/ProgressText.h"

namespace vd {

namespace {

using simulation::SimulationForm;
using simulation::SimulationSummary;

constexpr int kPollMilliseconds = 200;
constexpr double kChartedFrequency = 0.1;  // percent of the rounds

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString DataFolder(const Game& game) { return QString::fromStdString(game.Folder().Resolve("\\Data").string()); }

// A whole number typed in a box: digits, or a power of ten as "1e9".
std::optional<uint64_t> WholeNumberOf(const QString& text) {
    bool ok = false;
    const qulonglong whole = text.trimmed().toULongLong(&ok);
    if (ok) return whole;
    const double value = text.trimmed().toDouble(&ok);
    if (ok && value >= 0 && value < 1.8e19 && value == static_cast<double>(static_cast<uint64_t>(value)))
        return static_cast<uint64_t>(value);
    return std::nullopt;
}

}  // namespace

frmSimulator::frmSimulator(QWidget* owner, Game& game) : QDialog(owner), game_(game) {
    setObjectName(QStringLiteral("frmSimulator"));
    setWindowTitle(QStringLiteral("Simulator"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    InstallHelpKey(this, HelpTopicId::Simulator);
    BuildControls();
    ShowForm(simulation::FormForGame(game_));
    poll_ = new QTimer(this);
    poll_->setInterval(kPollMilliseconds);
    connect(poll_, &QTimer::timeout, this, &frmSimulator::Poll);
    // Roomy by default, never beyond the screen it opens on.
    resize(QSize(980, 640).boundedTo(screen()->availableSize()));
}

frmSimulator::~frmSimulator() { run_.Stop(); }

// --- the controls ------------------------------------------------------------

void frmSimulator::BuildControls() {
    settings_ = new QWidget(this);
    auto* left = new QVBoxLayout(settings_);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(BuildGameBox());
    left->addWidget(BuildRampBox(), 1);
    left->addWidget(BuildRunBox());

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(settings_);
    splitter->addWidget(BuildResults());
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);

    cmdStart_ = new QPushButton(QStringLiteral("&Start"), this);
    cmdStart_->setObjectName(QStringLiteral("cmdStart"));
    cmdStart_->setDefault(true);
    connect(cmdStart_, &QPushButton::clicked, this, [this] { Running() ? Stop() : Start(); });
    cmdSave_ = new QPushButton(QStringLiteral("Sa&ve As..."), this);
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    cmdSave_->setEnabled(false);
    connect(cmdSave_, &QPushButton::clicked, this, &frmSimulator::SaveAs);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    lblProgress_ = new QLabel(this);
    lblProgress_->setObjectName(QStringLiteral("lblProgress"));
    lblProgress_->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("100.0%  99999999 rounds/s  99:59:59 left")));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdStart_);
    bottom->addWidget(progress_, 1);
    bottom->addWidget(lblProgress_);
    bottom->addWidget(cmdSave_);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);
}

QWidget* frmSimulator::BuildGameBox() {
    auto* box = new QGroupBox(QStringLiteral("Game"), this);
    auto* form = new QFormLayout(box);
    optRulesInForce_ = new QRadioButton(QStringLiteral("The &rules in force"), box);
    optRulesFile_ = new QRadioButton(QStringLiteral("A house rules &file:"), box);
    txtRulesFile_ = new QLineEdit(box);
    auto* browseRules = new QPushButton(QStringLiteral("..."), box);
    browseRules->setToolTip(QStringLiteral("Choose a house rules file"));
    connect(browseRules, &QPushButton::clicked, this, [this] {
        ChooseFile(txtRulesFile_, QStringLiteral("House Rules"), QStringLiteral("House rules (*.HRL *.hrl)"));
        if (!txtRulesFile_->text().isEmpty()) optRulesFile_->setChecked(true);
    });
    auto* rulesFile = new QHBoxLayout;
    rulesFile->addWidget(optRulesFile_);
    rulesFile->addWidget(txtRulesFile_, 1);
    rulesFile->addWidget(browseRules);
    form->addRow(QStringLiteral("Rules:"), optRulesInForce_);
    form->addRow(QString(), rulesFile);

    spnDecks_ = new QSpinBox(box);
    spnDecks_->setRange(1, 8);
    form->addRow(QStringLiteral("&Decks:"), spnDecks_);
    spnPenetration_ = new QSpinBox(box);
    spnPenetration_->setRange(simulation::kMinPenetrationPercent, simulation::kMaxPenetrationPercent);
    spnPenetration_->setSuffix(QStringLiteral(" %"));
    chkFreshShoe_ = new QCheckBox(QStringLiteral("Fresh shoe every round"), box);
    connect(chkFreshShoe_, &QCheckBox::toggled, spnPenetration_, &QWidget::setDisabled);
    auto* shoe = new QHBoxLayout;
    shoe->addWidget(spnPenetration_);
    shoe->addWidget(chkFreshShoe_, 1);
    form->addRow(QStringLiteral("Penetration:"), shoe);

    cboStrategy_ = new QComboBox(box);
    cboStrategy_->addItem(QStringLiteral("The best strategy for the rules"));
    cboStrategy_->addItem(QStringLiteral("The table's basic strategy"));
    form->addRow(QStringLiteral("S&trategy:"), cboStrategy_);

    txtCountingFile_ = new QLineEdit(box);
    txtCountingFile_->setPlaceholderText(QStringLiteral("No count: a flat bet"));
    txtCountingFile_->setClearButtonEnabled(true);
    auto* browseCount = new QPushButton(QStringLiteral("..."), box);
    browseCount->setToolTip(QStringLiteral("Choose a counting system"));
    connect(browseCount, &QPushButton::clicked, this, [this] {
        ChooseFile(txtCountingFile_, QStringLiteral("Counting System"),
                   QStringLiteral("Counting systems (*.VDC *.vdc)"));
    });
    auto* counting = new QHBoxLayout;
    counting->addWidget(txtCountingFile_, 1);
    counting->addWidget(browseCount);
    form->addRow(QStringLiteral("Count:"), counting);
    return box;
}

QWidget* frmSimulator::BuildRampBox() {
    auto* box = new QGroupBox(QStringLiteral("Bet ramp (units by true count)"), this);
    tblRamp_ = new QTableWidget(0, 2, box);
    tblRamp_->setObjectName(QStringLiteral("tblRamp"));
    tblRamp_->setHorizontalHeaderLabels({QStringLiteral("True count"), QStringLiteral("Units")});
    tblRamp_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblRamp_->verticalHeader()->hide();
    tblRamp_->setMinimumHeight(120);
    auto* add = new QPushButton(QStringLiteral("&Add"), box);
    connect(add, &QPushButton::clicked, this, [this] {
        const int row = tblRamp_->rowCount();
        const int count = row == 0 ? 1 : tblRamp_->item(row - 1, 0)->text().toInt() + 1;
        tblRamp_->insertRow(row);
        tblRamp_->setItem(row, 0, new QTableWidgetItem(QString::number(count)));
        tblRamp_->setItem(row, 1, new QTableWidgetItem(QStringLiteral("1")));
        tblRamp_->setCurrentCell(row, 1);
    });
    auto* remove = new QPushButton(QStringLiteral("R&emove"), box);
    connect(remove, &QPushButton::clicked, this, [this] {
        if (tblRamp_->currentRow() >= 0) tblRamp_->removeRow(tblRamp_->currentRow());
    });
    auto* suggested = new QPushButton(QStringLiteral("1-12 Spread"), box);
    connect(suggested, &QPushButton::clicked, this, [this] {
        SimulationForm form = Form();
        form.ramp = simulation::SuggestedRamp();
        ShowForm(form);
    });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addWidget(suggested);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(tblRamp_, 1);
    layout->addLayout(buttons);
    return box;
}

QWidget* frmSimulator::BuildRunBox() {
    auto* box = new QGroupBox(QStringLiteral("Run"), this);
    auto* form = new QFormLayout(box);
    txtRounds_ = new QLineEdit(box);
    txtRounds_->setObjectName(QStringLiteral("txtRounds"));
    txtRounds_->setToolTip(QStringLiteral("Whole rounds, such as 10000000 or 1e7"));
    form->addRow(QStringLiteral("Ro&unds:"), txtRounds_);
    txtSeed_ = new QLineEdit(box);
    txtSeed_->setToolTip(QStringLiteral("The same seed and threads give the same figures"));
    form->addRow(QStringLiteral("S&eed:"), txtSeed_);
    spnThreads_ = new QSpinBox(box);
    spnThreads_->setRange(1, 256);
    form->addRow(QStringLiteral("T&hreads:"), spnThreads_);
    txtBank_ = new QLineEdit(box);
    txtBank_->setPlaceholderText(QStringLiteral("units, for the risk of ruin"));
    form->addRow(QStringLiteral("&Bank:"), txtBank_);
    return box;
}

QWidget* frmSimulator::BuildResults() {
    auto* tabs = new QTabWidget(this);
    txtSummary_ = new QPlainTextEdit(tabs);
    txtSummary_->setObjectName(QStringLiteral("txtSummary"));
    txtSummary_->setReadOnly(true);
    txtSummary_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtSummary_->setPlaceholderText(QStringLiteral("Start a run: its figures show here."));
    tabs->addTab(txtSummary_, QStringLiteral("Summary"));
    auto chartView = [tabs](const QString& title) {
        auto* chart = new QChart;
        chart->setTitle(title);
        chart->legend()->hide();
        auto* view = new QChartView(chart, tabs);
        view->setRenderHint(QPainter::Antialiasing);
        return view;
    };
    evChart_ = chartView(QStringLiteral("EV by true count (percent of the bet)"));
    frequencyChart_ = chartView(QStringLiteral("Rounds by true count (percent)"));
    tabs->addTab(evChart_, QStringLiteral("EV by Count"));
    tabs->addTab(frequencyChart_, QStringLiteral("Frequency by Count"));
    return tabs;
}

// --- the form ------------------------------------------------------------------

SimulationForm frmSimulator::Form() const {
    SimulationForm form;
    form.rulesInForce = !optRulesFile_->isChecked();
    form.rulesFile = txtRulesFile_->text().toStdString();
    form.decks = spnDecks_->value();
    form.penetrationPercent = spnPenetration_->value();
    form.freshShoe = chkFreshShoe_->isChecked();
    form.strategy = cboStrategy_->currentIndex() == 1 ? simulation::StrategyChoice::TableStrategy
                                                      : simulation::StrategyChoice::BestForRules;
    form.countingFile = txtCountingFile_->text().trimmed().toStdString();
    for (int row = 0; row < tblRamp_->rowCount(); ++row) {
        const QTableWidgetItem* count = tblRamp_->item(row, 0);
        const QTableWidgetItem* units = tblRamp_->item(row, 1);
        if (!count || !units || (count->text().trimmed().isEmpty() && units->text().trimmed().isEmpty())) continue;
        bool countOk = false, unitsOk = false;
        simulation::RampStep step{count->text().trimmed().toInt(&countOk), units->text().trimmed().toInt(&unitsOk)};
        if (!countOk) step.trueCount = simulation::kMaxRampCount + 1;  // refused with the ramp's own words
        if (!unitsOk) step.units = 0;
        form.ramp.push_back(step);
    }
    form.rounds = WholeNumberOf(txtRounds_->text()).value_or(0);
    form.seed = WholeNumberOf(txtSeed_->text()).value_or(1);
    form.threads = spnThreads_->value();
    bool bankOk = false;
    const double bank = txtBank_->text().trimmed().toDouble(&bankOk);
    form.bankUnits = bankOk && bank > 0 ? bank : 0;
    return form;
}

void frmSimulator::ShowForm(const SimulationForm& form) {
    (form.rulesInForce ? optRulesInForce_ : optRulesFile_)->setChecked(true);
    txtRulesFile_->setText(Text(form.rulesFile));
    spnDecks_->setValue(form.decks);
    spnPenetration_->setValue(form.penetrationPercent);
    chkFreshShoe_->setChecked(form.freshShoe);
    cboStrategy_->setCurrentIndex(form.strategy == simulation::StrategyChoice::TableStrategy ? 1 : 0);
    txtCountingFile_->setText(Text(form.countingFile));
    tblRamp_->setRowCount(0);
    for (const simulation::RampStep& step : form.ramp) {
        const int row = tblRamp_->rowCount();
        tblRamp_->insertRow(row);
        tblRamp_->setItem(row, 0, new QTableWidgetItem(QString::number(step.trueCount)));
        tblRamp_->setItem(row, 1, new QTableWidgetItem(QString::number(step.units)));
    }
    txtRounds_->setText(QString::number(form.rounds));
    txtSeed_->setText(QString::number(form.seed));
    spnThreads_->setValue(form.threads);
    txtBank_->setText(form.bankUnits > 0 ? QString::number(form.bankUnits) : QString());
}

void frmSimulator::ChooseFile(QLineEdit* box, const QString& title, const QString& filter) {
    const QString start = box->text().isEmpty() ? DataFolder(game_) : QFileInfo(box->text()).absolutePath();
    const QString file = QFileDialog::getOpenFileName(this, title, start, filter);
    if (!file.isEmpty()) box->setText(file);
}

// --- the run -------------------------------------------------------------------------

bool frmSimulator::Running() const { return run_.Progress().running; }

void frmSimulator::Start() {
    // The game is read here; the files are read and the best strategy
    // analysed on the run's thread.
    const SimulationForm form = Form();
    const simulation::GameInForce inForce = simulation::GameInForceOf(game_);
    run_.Start([form, inForce](std::stop_token stop) { return simulation::SetupOf(form, inForce, stop); },
               simulation::MakeEngineTable());
    SetRunning(true);
    lblProgress_->setText(QStringLiteral("Preparing..."));
    progress_->setValue(0);
    poll_->start();
}

void frmSimulator::Stop() {
    run_.Stop();
    Poll();
}

void frmSimulator::SetRunning(bool running) {
    settings_->setEnabled(!running);
    cmdStart_->setText(running ? QStringLiteral("&Stop") : QStringLiteral("&Start"));
    cmdSave_->setEnabled(!running && summary_.has_value());
}

void frmSimulator::Poll() {
    const simulation::BackgroundProgress now = run_.Progress();
    if (!now.preparing && now.total > 0) {
        progress_->setValue(
            static_cast<int>(1000.0 * static_cast<double>(now.rounds) / static_cast<double>(now.total)));
        lblProgress_->setText(Text(simulation::ProgressText(now.rounds, now.total, now.seconds)));
    }
    if (!now.running) Finished();
}

void frmSimulator::Finished() {
    poll_->stop();
    if (const auto error = run_.TakeError()) {
        SetRunning(false);
        lblProgress_->setText(QString());
        QMessageBox::warning(this, windowTitle(), Text(*error));
        return;
    }
    if (const auto result = run_.TakeResult()) {
        const auto setup = run_.LastSetup();
        ShowResult(simulation::Summarize(result->tally, setup ? setup->bankUnits : std::nullopt,
                                         setup && setup->counting, result->seconds));
        lblProgress_->setText(result->stopped ? QStringLiteral("Stopped") : QStringLiteral("Done"));
    }
    SetRunning(false);
}

void frmSimulator::ShowResult(const SimulationSummary& summary) {
    summary_ = summary;
    txtSummary_->setPlainText(Text(simulation::SummaryText(summary)));
    UpdateCharts(summary);
}

namespace {

// A step of 1, 2, 5, 10, 20, ... true counts that leaves at most a dozen
// labels under the chart, however wide the counts a shoe of few decks reaches.
double CountTickStep(double span) {
    constexpr double kMostLabels = 12;
    for (double decade = 1;; decade *= 10)
        for (double step : {1.0, 2.0, 5.0})
            if (span / (step * decade) <= kMostLabels) return step * decade;
}

}  // namespace

void frmSimulator::UpdateCharts(const SimulationSummary& summary) {
    // The counts that hold at least a tenth of a percent of the rounds: the
    // rare extremes, with few rounds, would only squeeze the rest with noise.
    auto* ev = new QLineSeries;
    auto* frequency = new QLineSeries;
    double lowCount = 0, highCount = 0, lowEv = 0, highEv = 0, most = 0;
    for (const simulation::CountFigures& at : summary.byCount) {
        if (at.frequency < kChartedFrequency) continue;
        ev->append(at.trueCount, at.ev);
        frequency->append(at.trueCount, at.frequency);
        lowCount = std::min<double>(lowCount, at.trueCount);
        highCount = std::max<double>(highCount, at.trueCount);
        lowEv = std::min(lowEv, at.ev);
        highEv = std::max(highEv, at.ev);
        most = std::max(most, at.frequency);
    }
    auto fill = [&](QChartView* view, QLineSeries* series, double low, double high) {
        QChart* chart = view->chart();
        chart->removeAllSeries();
        for (QAbstractAxis* axis : chart->axes()) chart->removeAxis(axis);
        series->setPointsVisible(true);
        chart->addSeries(series);
        auto* x = new QValueAxis;
        x->setRange(lowCount - 0.5, highCount + 0.5);
        x->setTickType(QValueAxis::TicksDynamic);
        x->setTickAnchor(0);
        x->setTickInterval(CountTickStep(highCount - lowCount));
        x->setLabelFormat(QStringLiteral("%d"));
        x->setTitleText(QStringLiteral("True count"));
        auto* y = new QValueAxis;
        y->setRange(low, high > low ? high : low + 1);
        y->applyNiceNumbers();
        y->setLabelFormat(QStringLiteral("%.1f%%"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
    };
    fill(evChart_, ev, lowEv, highEv);
    fill(frequencyChart_, frequency, 0, most);
}

// --- saving -----------------------------------------------------------------------------

bool frmSimulator::SaveSummary(const QString& file) {
    if (!summary_) return false;
    const bool json = file.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive);
    const std::string text = json ? simulation::SummaryJson(*summary_) : simulation::SummaryCsv(*summary_);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !out.commit()) {
        QMessageBox::warning(
            this, windowTitle(),
            QStringLiteral("The figures could not be saved in \"%1\": %2").arg(file, out.errorString()));
        return false;
    }
    return true;
}

void frmSimulator::SaveAs() {
    QString chosenFilter;
    QString file =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save the Figures"), DataFolder(game_),
                                     QStringLiteral("Comma-separated values (*.csv);;JSON (*.json)"), &chosenFilter);
    if (file.isEmpty()) return;
    if (QFileInfo(file).suffix().isEmpty())
        file += chosenFilter.contains(QStringLiteral("json")) ? QStringLiteral(".json") : QStringLiteral(".csv");
    SaveSummary(file);
}

// --- closing ------------------------------------------------------------------------------

void frmSimulator::closeEvent(QCloseEvent* event) {
    run_.Stop();
    poll_->stop();
    QDialog::closeEvent(event);
}

void frmSimulator::reject() {
    // Escape while a run goes on stops the run; the window stays.
    if (Running()) {
        Stop();
        return;
    }
    QDialog::reject();
}

frmSimulator* ShowSimulator(QWidget* owner, Game& game) {
    static QPointer<frmSimulator> window;
    if (!window) {
        window = new frmSimulator(owner, game);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace vd
