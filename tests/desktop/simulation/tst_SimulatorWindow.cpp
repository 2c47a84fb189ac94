// The Simulator window on the screen: it opens on the game in force, runs in
// the background while the window stays responsive, shows the summary and
// the charts by true count, saves the figures, stops when asked and when
// closed. With VERDELLE_SHOTS_DIR set, the window is also saved there as a
// PNG for a look by eye.

#include "desktop/simulation/frmSimulator.h"
#include "engine/core/RandomSource.h"
#include "engine/session/GameSession.h"
#include "support/RecordingPorts.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace vd;

namespace {

// Only the Hi-Lo counting file and one six-deck strategy are copied in. A recording card library
// stands in for the Qt one.
struct DesktopGame {
    QTemporaryDir dir;
    test::RecordingTableView view;
    test::RecordingCardLibrary cards;
    test::RecordingErrorReporter errors;
    Mt64RandomSource random{7};
    std::unique_ptr<GameSession> game;
    DesktopGame() {
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        // If VERDELLE_BINARY_DIR is unset, the source becomes "/Data/". The copy's result is not
        // checked.
        const QString shipped = QString::fromLocal8Bit(qgetenv("VERDELLE_BINARY_DIR")) + QStringLiteral("/Data/");
        for (const char* file : {"Hi-Lo.VDC", "Six Deck S17 DAS LS.VDS"})
            QFile::copy(shipped + QLatin1String(file), dir.path() + QStringLiteral("/Data/") + QLatin1String(file));
        game =
            std::make_unique<GameSession>(Ports{view, cards, errors, random}, ProgramFolder(dir.path().toStdString()));
        // Set before the stores open; the first test expects the form to start with 6 decks.
        game->st.table.NumDecks = 6;
        game->OpenSettingsStores();
    }
    // Full path of a file in the copied data folder.
    std::string Data(const char* file) const { return (dir.path() + QStringLiteral("/Data/") + file).toStdString(); }
};

// Unlike SaveShot, this neither shows the window nor creates the folder, and the save result is
// ignored.
void Shoot(QWidget& window, const QString& name) {
    const QByteArray folder = qgetenv("VERDELLE_SHOTS_DIR");
    if (folder.isEmpty()) return;
    window.grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A run counts as ended only when Running is false and the button reads "&Start" again. It polls
// for up to 60 s and returns false on a timeout.
bool WaitUntilEnded(frmSimulator& window) {
    return QTest::qWaitFor(
        [&] { return !window.Running() && window.StartButton()->text() == QStringLiteral("&Start"); }, 60000);
}

}  // namespace

class SimulatorWindow : public QObject {
    Q_OBJECT
private slots:
    void RunsShowsAndSavesTheFigures();
    void StopsWhenAskedAndWhenClosed();
    void SaysWhatIsWrongWithTheForm();
};

void SimulatorWindow::RunsShowsAndSavesTheFigures() {
    DesktopGame g;
    frmSimulator window(nullptr, *g.game);
    simulation::SimulationForm form = window.Form();
    QCOMPARE(form.decks, 6);
    form.countingFile = g.Data("Hi-Lo.VDC");
    form.ramp = simulation::SuggestedRamp();
    form.rounds = 300'000;
    form.threads = 2;
    form.bankUnits = 1000;
    window.ShowForm(form);
    // The suggested ramp fills five rows of the table.
    QCOMPARE(window.RampTable()->rowCount(), 5);
    window.show();
    window.Start();
    // The button turns to "&Stop" as soon as Start returns.
    QCOMPARE(window.StartButton()->text(), QStringLiteral("&Stop"));
    QVERIFY(WaitUntilEnded(window));
    QVERIFY(window.Summary().has_value());
    QCOMPARE(window.Summary()->rounds, 300'000u);
    // A finished run leaves the bar at 1000.
    QCOMPARE(window.ProgressBar()->value(), 1000);
    const QString summary = window.SummaryBox()->toPlainText();
    QVERIFY2(summary.startsWith(QStringLiteral("rounds 300000\nEV ")), qPrintable(summary));
    QVERIFY(summary.contains(QStringLiteral("\nRoR ")));
    QVERIFY(summary.contains(QStringLiteral("\nfrequency[0] ")));
    // One bar a true count that holds at least a tenth of a percent of the rounds.
    const auto* points = qobject_cast<QLineSeries*>(window.FrequencyChart()->chart()->series().value(0));
    QVERIFY(points != nullptr);
    QVERIFY(points->count() >= 9);
    double shown = 0;
    for (const QPointF& point : points->points()) shown += point.y();
    // The upper bound of 100.0001 allows for rounding in the summed percentages.
    QVERIFY2(shown > 99 && shown <= 100.0001, "nearly every round lies at a charted count");
    Shoot(window, QStringLiteral("simulator"));
    // Only if the window has tabs: shoot the EV chart, then go back to the first tab.
    if (auto* tabs = window.findChild<QTabWidget*>()) {
        tabs->setCurrentWidget(window.EvChart());
        Shoot(window, QStringLiteral("simulator-ev"));
        tabs->setCurrentIndex(0);
    }
    // Shoots the window near its smallest size, but at least 780 by 560.
    window.resize(window.minimumSizeHint().expandedTo(QSize(780, 560)));
    Shoot(window, QStringLiteral("simulator-small"));

    const QString csv = g.dir.path() + QStringLiteral("/figures.csv");
    // The format follows the extension: .csv gives "name,value" rows and .json an object.
    QVERIFY(window.SaveSummary(csv));
    QFile saved(csv);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("name,value\nrounds,300000\n"));
    const QString json = g.dir.path() + QStringLiteral("/figures.json");
    QVERIFY(window.SaveSummary(json));
    QFile savedJson(json);
    QVERIFY(savedJson.open(QIODevice::ReadOnly));
    QVERIFY(savedJson.readAll().startsWith("{\n  \"rounds\": 300000,"));
}

void SimulatorWindow::StopsWhenAskedAndWhenClosed() {
    DesktopGame g;
    auto window = std::make_unique<frmSimulator>(nullptr, *g.game);
    simulation::SimulationForm form = window->Form();
    // 100 billion rounds, so the run cannot end on its own during the test.
    form.rounds = 100'000'000'000ULL;
    form.strategy = simulation::StrategyChoice::TableStrategy;
    window->ShowForm(form);
    window->show();
    window->Start();
    auto* progress = window->findChild<QLabel*>(QStringLiteral("lblProgress"));
    // Waits until the progress label shows a rate, meaning rounds are being played.
    QVERIFY(QTest::qWaitFor([&] { return progress->text().contains(QStringLiteral("rounds/s")); }, 20000));
    QVERIFY(window->Running());
    window->StartButton()->click();  // Stop
    QVERIFY(WaitUntilEnded(*window));
    QVERIFY(window->Summary().has_value());
    // Stopping keeps a partial summary, with more than zero rounds and fewer than asked.
    QVERIFY(window->Summary()->rounds > 0);
    QVERIFY(window->Summary()->rounds < 100'000'000'000ULL);

    // Held in a unique_ptr so both close and destruction can be timed together.
    window->Start();
    QTest::qWait(200);
    QElapsedTimer closing;
    closing.start();
    window->close();
    window.reset();
    // Closing during a run must stop it and tear down within 3 s.
    QVERIFY(closing.elapsed() < 3000);
}

void SimulatorWindow::SaysWhatIsWrongWithTheForm() {
    DesktopGame g;
    frmSimulator window(nullptr, *g.game);
    simulation::SimulationForm form = window.Form();
    // A ramp with no counting file is expected to be refused with a message.
    form.countingFile.clear();
    form.ramp = simulation::SuggestedRamp();
    form.strategy = simulation::StrategyChoice::TableStrategy;
    window.ShowForm(form);
    // The message box runs its own loop: a timer answers it from there.
    QString shown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    // Polls every 20 ms; when a modal message box is up, it keeps the text and accepts the box.
    answer.start(20);
    window.Start();
    QVERIFY(WaitUntilEnded(window));
    QTRY_VERIFY(!shown.isEmpty());
    QVERIFY2(shown.contains(QStringLiteral("choose a counting system")), qPrintable(shown));
    // The refused run leaves no summary.
    QVERIFY(!window.Summary().has_value());
}

QTEST_MAIN(SimulatorWindow)
#include "tst_SimulatorWindow.moc"
