// The windows of house rules, game options, play sets and the file chooser:
// each control reaches the engine, each file loads back, and closing lays the
// side bets out again. With VERDELLE_SHOTS_DIR set, each dialog is also saved
// there as a PNG for a look by eye.

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "desktop/platform/QtCardLibrary.h"
#include "desktop/rules/frmGameOptions.h"
#include "desktop/rules/frmHouseRules.h"
#include "desktop/rules/frmOpenDialog.h"
#include "desktop/rules/frmPlaySets.h"
#include "desktop/widgets/DialogParts.h"
#include "engine/core/CIniManager.h"
#include "engine/core/RandomSource.h"
#include "engine/core/RuleCodes.h"
#include "engine/rules/OptionsMedia.h"
#include "engine/session/GameSession.h"
#include "support/RecordingPorts.h"
#include "support/ScriptedFileChooser.h"

using namespace vd;

namespace {

namespace fs = std::filesystem;

// Creates any missing parent folders first, so the tests can write into fresh nested folders such
// as Rules or Sounds. The binary stream writes the text byte for byte. The stream is a temporary
// that closes at the end of the statement, so the file is complete before the next line reads it.
// An empty text makes an empty file.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A game with a program folder of its own (the shipped data in it), the Qt
// card library and recording ports.
struct DesktopGame {
    // Declared first, so it is destroyed last. The temporary folder and its files therefore
    // outlive the session that uses them, and are removed when the struct goes.
    QTemporaryDir dir;
    test::RecordingTableView view;
    QtCardLibrary cards;
    test::RecordingErrorReporter errors;
    Mt64RandomSource random{7};
    // Held by pointer because it can only be built in the constructor body, after the ports and
    // folder exist. Being the last member, it is destroyed before the ports it was given.
    std::unique_ptr<GameSession> game;
    fs::path data;
    // The steps run in order: copy the shipped data, add two music files, build the session, set
    // the status colour, then open the settings stores and load rules and options.
    DesktopGame() {
        const fs::path home = dir.path().toStdString();
        data = home / "Data";
        fs::create_directories(data);
        // The shipped data is copied recursively from the source tree named by
        // VERDELLE_SOURCE_DIR. Existing files are overwritten. If the variable is unset, the path
        // becomes the relative "data/Data".
        fs::copy(fs::path(qEnvironmentVariable("VERDELLE_SOURCE_DIR").toStdString()) / "data" / "Data", data,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // Two music files give the track list something to show. The game options test expects
        // "Echoes" to be selected.
        WriteFile(home / "Sounds" / "Echoes.mid", "MThd");
        WriteFile(home / "Sounds" / "Lagoon.mid", "MThd");
        game = std::make_unique<GameSession>(Ports{view, cards, errors, random}, ProgramFolder(home));
        // Set before the stores are opened and the rules loaded. PaintsStatusColour looks for this
        // colour on the band captions.
        game->st.options.ColorStatus = 65535;
        game->OpenSettingsStores();
        game->LoadRulesAndOptions();
    }
    // Shortcut used by the tests to read and set rules, options and table values directly.
    GameState& st() { return game->st; }
};

// Empty when the variable is unset; SaveShot then does nothing.
QString ShotsDir() { return qEnvironmentVariable("VERDELLE_SHOTS_DIR"); }

// A failing QVERIFY here returns only from this helper. The failure is still recorded against the
// calling test.
void SaveShot(QWidget& widget, const QString& name) {
    const QString dir = ShotsDir();
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    // The widget is shown and events are processed so it is laid out and painted before the grab.
    // Without shots the widget stays hidden.
    widget.show();
    QApplication::processEvents();
    QVERIFY(widget.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Looks a control up by object name anywhere under the window.
template <typename Widget>
Widget* Find(QWidget& window, const QString& name) {
    auto* found = window.findChild<Widget*>(name);
    // qFatal stops the whole test run, not just the current test. A renamed or missing control
    // therefore fails at once instead of dereferencing null.
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

// Whether the widget, shown, paints some pixels of the status colour (the
// yellow of ColorStatus 65535) over its felt.
bool PaintsStatusColour(QWidget& window, const QString& name) {
    // Shows the whole window first so the named child has its real size and painting.
    window.show();
    QApplication::processEvents();
    const QImage image = Find<QWidget>(window, name)->grab().toImage();
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as status colour when red and green are both above 200 and blue is
            // below 90.
            if (c.red() > 200 && c.green() > 200 && c.blue() < 90) ++yellow;
        }
    // More than 20 matching pixels are needed. For example, 21 gives true and 20 gives false, so a
    // few stray pixels do not pass.
    return yellow > 20;
}

// Builds a chooser request that opens on the copied data folder; a test can change InitDir
// afterwards.
FileRequest Request(const DesktopGame& g, FileDialogMode mode, const char* title, const char* filter) {
    FileRequest request;
    request.DialogMode = mode;
    request.InitDir = g.data.string();
    request.DialogTitle = title;
    request.Filter = filter;
    return request;
}

}  // namespace

// QtTest runs each private slot as a separate test. Every slot builds its own DesktopGame, so no
// files or state carry over between tests.
class RulesDialogs : public QObject {
    Q_OBJECT

private slots:
    // --- the file chooser --------------------------------------------------------

    void fileChooser_listsClicksRefusesAndDeletes() {
        DesktopGame g;
        // A folder of two rules files (the data folder holds the presets too).
        const fs::path folder = g.data.parent_path() / "Rules";
        // Empty files are enough; this test only uses their names.
        WriteFile(folder / "Vegas.HRL", "");
        WriteFile(folder / "Reno.HRL", "");
        FileRequest request = Request(g, FileDialogMode::Open, "Open House Rules", "*.HRL");
        // Points the chooser at the Rules folder instead of the data folder with its presets.
        request.InitDir = folder.string();
        frmOpenDialog dialog(nullptr, *g.game, request);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Open House Rules"));
        QCOMPARE(dialog.FileTypes()->text(), QStringLiteral("File Types: *.HRL"));
        // Reno.HRL is expected in row 0, ahead of Vegas.HRL.
        QCOMPARE(dialog.FileList()->item(0)->text(), QStringLiteral("Reno.HRL"));
        // Drive and folder controls are disabled, so the user stays in the requested folder.
        QVERIFY(!Find<QWidget>(dialog, QStringLiteral("Drive1"))->isEnabled());
        QVERIFY(!Find<QWidget>(dialog, QStringLiteral("Dir1"))->isEnabled());
        // The count is kept so the delete can be checked to remove exactly one entry.
        const int files = dialog.FileList()->count();
        // Selecting a row copies its name into the name box.
        dialog.FileList()->setCurrentRow(1);
        QCOMPARE(dialog.NameBox()->text(), dialog.FileList()->item(1)->text());

        dialog.NameBox()->setText(QStringLiteral("Tahoe"));
        dialog.OkButton()->click();  // no such file: the dialog stays and the box is cleared
        // The refusal goes through the recording view as a message box.
        QVERIFY(g.view.Has("box: Attention | The file 'Tahoe' does not exist.\r\nPlease select a file from the list."));
        QCOMPARE(dialog.NameBox()->text(), QString());
        // A result of 0 equals QDialog::Rejected. This check only shows the dialog was not
        // accepted.
        QCOMPARE(dialog.result(), 0);
        SaveShot(dialog, QStringLiteral("file-chooser"));

        dialog.FileList()->setCurrentRow(0);
        // Queues one true answer in the recording view before the delete. The test then expects
        // the file to be gone.
        g.view.answers = {true};
        dialog.DeleteSelected();
        QCOMPARE(dialog.FileList()->count(), files - 1);
        QVERIFY(!fs::exists(folder / "Reno.HRL"));
        // Deleting also clears the name box.
        QCOMPARE(dialog.NameBox()->text(), QString());

        // The lower-case name is accepted. Filename returns the name as it is on disk, joined to
        // the folder.
        dialog.NameBox()->setText(QStringLiteral("vegas.hrl"));
        dialog.OkButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(dialog.Filename()), QString::fromStdString((folder / "Vegas.HRL").string()));
    }

    void fileChooser_cancelChoosesNothing() {
        DesktopGame g;
        // In Save mode a typed name is still dropped on Cancel, and Filename stays empty.
        frmOpenDialog dialog(nullptr, *g.game, Request(g, FileDialogMode::Save, "Save Game Options", "*.OPT"));
        dialog.NameBox()->setText(QStringLiteral("Shoe"));
        dialog.CancelButton()->click();
        QCOMPARE(dialog.Filename(), std::string());
    }

    // --- the captions on the felt band of each dialog ------------------------------

    void bandCaptions_areDrawnInEachDialog() {
        // All three dialogs stay alive together. Each is shown in turn by PaintsStatusColour.
        DesktopGame g;
        test::ScriptedFileChooser chooser(*g.game);
        SilentOptionsMedia media;
        frmHouseRules rules(nullptr, *g.game, chooser);
        QVERIFY(PaintsStatusColour(rules, QStringLiteral("lblStrategyName")));
        QVERIFY(PaintsStatusColour(rules, QStringLiteral("lblAdvantage")));
        frmGameOptions options(nullptr, *g.game, chooser, media, g.cards);
        QVERIFY(PaintsStatusColour(options, QStringLiteral("lblGameOptionName")));
        // An empty callback is passed because this test never counts it; the play sets tests do.
        frmPlaySets sets(nullptr, *g.game, chooser, [] {});
        QVERIFY(PaintsStatusColour(sets, QStringLiteral("lblPlaySetName")));
    }

    // --- house rules ---------------------------------------------------------------

    void houseRules_controlsWriteTheRulesAndTheAdvantageFollows() {
        DesktopGame g;
        test::ScriptedFileChooser chooser(*g.game);
        frmHouseRules dialog(nullptr, *g.game, chooser);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("House Rules"));
        QCOMPARE(dialog.NameCaption(), QStringLiteral("Name: Current"));
        // Both figures are the player's expectation, signed, and say so.
        QCOMPARE(dialog.AdvantageCaption(), QStringLiteral("Advantage: +00.18 (1 Deck)"));
        // The exact figure arrives later than the quick caption, so the test polls for it for up
        // to a minute.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.ExactValueShown(), 60000);
        QVERIFY(dialog.ExactCaption().startsWith(QStringLiteral("Exact advantage: +00.")));
        QVERIFY(!Find<QWidget>(dialog, QStringLiteral("lblAdvantageSign"))->isHidden());
        SaveShot(dialog, QStringLiteral("house-rules"));

        // The quick advantage caption updates as soon as the box is clicked, from +00.18 to
        // -00.02.
        Find<QCheckBox>(dialog, QStringLiteral("chkOptions(3)"))->click();  // Dealer Hits Soft 17
        QVERIFY(g.st().rules.hitSoft17);
        QCOMPARE(dialog.AdvantageCaption(), QStringLiteral("Advantage: -00.02 (1 Deck)"));
        // Waits again for the exact figure of the new rules before the next change.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.ExactValueShown(), 60000);

        // No Hole Card selects Dealer Peeks "Never"; "Under Ace" clears it again.
        Find<QCheckBox>(dialog, QStringLiteral("chkOptions(10)"))->click();
        QVERIFY(g.st().rules.peek == Peek::Never);
        QVERIFY(Find<QRadioButton>(dialog, QStringLiteral("optDealerPeeks(0)"))->isChecked());
        Find<QRadioButton>(dialog, QStringLiteral("optDealerPeeks(1)"))->click();
        QVERIFY(!g.st().rules.noHoleCard);
        // Choosing "Under Ace" also unchecks the No Hole Card box.
        QVERIFY(!Find<QCheckBox>(dialog, QStringLiteral("chkOptions(10)"))->isChecked());

        Find<QRadioButton>(dialog, QStringLiteral("optBlackJackPays(2)"))->click();
        QVERIFY(g.st().rules.blackjackPays == BlackJackPayout::SixToFive);

        // The side bet waits for OK; closing lays the areas out for it.
        Find<QRadioButton>(dialog, QStringLiteral("OptSideBet(3)"))->click();
        // After the click the stored side bet is still Off; it changes only on OK.
        QVERIFY(g.st().rules.sideBet == SideBet::Off);
        // Clearing the recorded events makes the next Has check see only what OK did.
        g.view.events.clear();
        Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(g.st().rules.sideBet == SideBet::OverUnder13);
        QVERIFY(g.view.Has("sidebet areas: - ou"));
        // Reads the settings file back to show that OK also wrote the rules to disk.
        const CIniManager settings(g.data / "VDL.DAT");
        QCOMPARE(settings.GetSetting("House Rules", "HitSoft17"), std::string("1"));
        QCOMPARE(settings.GetSetting("House Rules", "BlackJackPays"), std::string("6:5"));
    }

    // During a hand each dialog says that its changes wait for the next deal;
    // between hands it says nothing of it.
    void dialogsSayWhenChangesTakeEffect() {
        DesktopGame g;
        test::ScriptedFileChooser chooser(*g.game);
        SilentOptionsMedia media;
        // Returns an empty string when the label is missing. Between hands, either no label or an
        // empty one passes.
        auto note = [](QWidget& dialog) {
            const auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblChangeNote"));
            return label ? label->text() : QString();
        };
        // The flag is set before each set of dialogs is built, so every pass checks freshly built
        // dialogs on the same game.
        for (const bool inHand : {true, false}) {
            g.st().round.HandInProgress = inHand;
            const QString expected = inHand ? QStringLiteral("Changes take effect from the next deal.") : QString();
            frmHouseRules rules(nullptr, *g.game, chooser);
            QCOMPARE(note(rules), expected);
            // Only the in-hand state is saved as a shot.
            if (inHand) SaveShot(rules, QStringLiteral("house-rules-during-a-hand"));
            frmGameOptions options(nullptr, *g.game, chooser, media, g.cards);
            QCOMPARE(note(options), expected);
            frmPlaySets sets(nullptr, *g.game, chooser, [] {});
            QCOMPARE(note(sets), expected);
        }
    }

    void houseRules_saveAsLoadsBackAndACancelledOpenKeepsTheFile() {
        DesktopGame g;
        test::ScriptedFileChooser chooser(*g.game);
        {
            frmHouseRules dialog(nullptr, *g.game, chooser);
            Find<QRadioButton>(dialog, QStringLiteral("OptNumSplits(2)"))->click();
            // Queues "Vegas" as the answer to the next file prompt, which Save asks.
            chooser.Type("Vegas");
            Find<QPushButton>(dialog, QStringLiteral("cmdSave"))->click();
            QCOMPARE(dialog.NameCaption(), QStringLiteral("Name: Vegas"));
            // Rejecting after the save still leaves Vegas as the named rules, as the next dialog
            // shows.
            dialog.reject();
        }
        // Changed in memory between the two dialogs. The reopened dialog is still expected to show
        // OptNumSplits(2) checked.
        g.st().rules.maxSplits = 4;
        frmHouseRules again(nullptr, *g.game, chooser);
        QCOMPARE(again.NameCaption(), QStringLiteral("Name: Vegas"));
        QVERIFY(Find<QRadioButton>(again, QStringLiteral("OptNumSplits(2)"))->isChecked());
        // The next file prompt is cancelled, so Load keeps both the name and the rules path.
        chooser.Cancel();
        Find<QPushButton>(again, QStringLiteral("cmdLoad"))->click();
        QCOMPARE(again.NameCaption(), QStringLiteral("Name: Vegas"));
        // The saved file landed in the data folder.
        QCOMPARE(QString::fromStdString(g.st().options.HouseRules),
                 QString::fromStdString((g.data / "Vegas.HRL").string()));
    }

    // --- game options ----------------------------------------------------------------

    void gameOptions_showTheBacksAndCheckOk() {
        DesktopGame g;
        test::ScriptedFileChooser chooser(*g.game);
        SilentOptionsMedia media;
        frmGameOptions dialog(nullptr, *g.game, chooser, media, g.cards);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Game Options"));
        QCOMPARE(dialog.NameCaption(), QStringLiteral("Name: Current"));
        // Back 6 starts selected; the cancel test expects to return to it.
        QVERIFY(Find<QRadioButton>(dialog, QStringLiteral("optBacks(6)"))->isChecked());
        QCOMPARE(Find<QComboBox>(dialog, QStringLiteral("cboNumDecks"))->currentText(), QStringLiteral("1"));
        QCOMPARE(Find<QComboBox>(dialog, QStringLiteral("cboMidi"))->currentText(), QStringLiteral("Echoes"));
        // The backs are drawn: back 1's middle is not the empty picture's green.
        const QImage picture = Find<QWidget>(dialog, QStringLiteral("picCardBacks"))->grab().toImage();
        // Samples one point inside the place of back 1 and requires that it is not the empty
        // picture's colour.
        QVERIFY(picture.pixelColor(frmGameOptions::BackPlace(1) + QPoint(35, 48)) != QColor(10, 70, 38));
        SaveShot(dialog, QStringLiteral("game-options"));

        // The back takes effect at once, in both the table state and the card library, before OK.
        Find<QRadioButton>(dialog, QStringLiteral("optBacks(2)"))->click();
        QCOMPARE(g.st().table.DeckBack, int16_t(2));
        QCOMPARE(g.cards.CurrentBack(), 2);

        auto* minimum = Find<QLineEdit>(dialog, QStringLiteral("txtMin"));
        minimum->clear();
        // Key presses go through the box's input rules. The minus is dropped and "12" remains.
        QTest::keyClicks(minimum, QStringLiteral("-12"));  // no minus sign in these boxes
        QCOMPARE(minimum->text(), QStringLiteral("12"));
        minimum->setText(QStringLiteral("10"));
        // A maximum of 5 under a minimum of 10 must be refused at OK.
        Find<QLineEdit>(dialog, QStringLiteral("txtMax"))->setText(QStringLiteral("5"));
        Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
        QVERIFY(g.view.Has("box: Attention | The Table Maximum can't be less than the Table Minimum."));
        QCOMPARE(dialog.result(), 0);
        // With a valid maximum and 6 decks, OK is accepted and both values reach the table state.
        Find<QLineEdit>(dialog, QStringLiteral("txtMax"))->setText(QStringLiteral("500"));
        Find<QComboBox>(dialog, QStringLiteral("cboNumDecks"))->setCurrentText(QStringLiteral("6"));
        Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(g.st().table.TableMin, 10);
        QCOMPARE(g.st().table.NumDecks, int16_t(6));
    }

    // Every check box of a group stands in one column, its caption at the left.
    void gameOptions_checkBoxesLineUp() {
        DesktopGame g;
        test::ScriptedFileChooser chooser(*g.game);
        SilentOptionsMedia media;
        frmGameOptions dialog(nullptr, *g.game, chooser, media, g.cards);
        dialog.show();
        // Waits until the window is on screen so the positions used by mapTo are final.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
            QList<QCheckBox*> boxes = group->findChildren<QCheckBox*>();
            // A group with fewer than two check boxes has nothing to line up.
            if (boxes.size() < 2) continue;
            auto* form = qobject_cast<QFormLayout*>(group->layout());
            for (QCheckBox* box : boxes) {
                // Hidden boxes are skipped.
                if (!box->isVisible()) continue;
                // Each visible box must share the left edge of the group's first box.
                QCOMPARE(box->mapTo(group, QPoint(0, 0)).x(), boxes.front()->mapTo(group, QPoint(0, 0)).x());
                // A box's caption must be empty; its text comes from a form label at the left.
                QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
                // The label is checked only when the group uses a QFormLayout.
                if (form) QVERIFY2(form->labelForField(box), qPrintable(box->objectName()));
            }
        }
        // One box is checked by name for its exact caption.
        auto* hide = Find<QCheckBox>(dialog, QStringLiteral("chkBlackJackMessages"));
        auto* form = qobject_cast<QFormLayout*>(hide->parentWidget()->layout());
        QVERIFY(form);
        auto* caption = qobject_cast<QLabel*>(form->labelForField(hide));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("Hide BlackJack Messages:"));
    }

    void gameOptions_musicSwitchesTheTrackListAndTheVolumeActs() {
        DesktopGame g;
        test::ScriptedFileChooser chooser(*g.game);
        SilentOptionsMedia media;
        frmGameOptions dialog(nullptr, *g.game, chooser, media, g.cards);
        auto* music = Find<QCheckBox>(dialog, QStringLiteral("chkMidi"));
        QVERIFY(music->isChecked());
        // Switching music off disables the track list and the randomize box.
        music->click();
        QVERIFY(!Find<QComboBox>(dialog, QStringLiteral("cboMidi"))->isEnabled());
        QVERIFY(!Find<QCheckBox>(dialog, QStringLiteral("chkRandomize"))->isEnabled());
        // The volume reaches the media right away, with no OK.
        Find<QSlider>(dialog, QStringLiteral("hsMusicVolume"))->setValue(40);
        QCOMPARE(media.ReadVolume(), 40);
    }

    // What acts before OK (the card back, the music, the volume) goes back on Cancel.
    void gameOptions_cancelPutsBackWhatActedAtOnce() {
        DesktopGame g;
        test::ScriptedFileChooser chooser(*g.game);
        SilentOptionsMedia media;
        // This volume is set before the dialog opens, so it is the value Cancel must restore.
        media.SetVolume(70);
        frmGameOptions dialog(nullptr, *g.game, chooser, media, g.cards);
        Find<QRadioButton>(dialog, QStringLiteral("optBacks(2)"))->click();
        Find<QSlider>(dialog, QStringLiteral("hsMusicVolume"))->setValue(40);
        QCOMPARE(g.cards.CurrentBack(), 2);
        Find<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(g.st().table.DeckBack, int16_t(6));
        QCOMPARE(g.cards.CurrentBack(), 6);
        QCOMPARE(media.ReadVolume(), 70);
    }

    // --- play sets --------------------------------------------------------------------

    void playSets_listsAndACancelThatChangesNothing() {
        DesktopGame g;
        test::ScriptedFileChooser chooser(*g.game);
        int newGames = 0;
        // Kept so the test can show Cancel leaves the strategy unchanged.
        const std::string strategy = g.st().options.BasicStrategy;
        // Counts how often the dialog asks for a new game.
        frmPlaySets dialog(nullptr, *g.game, chooser, [&] { ++newGames; });
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Play Sets"));
        QComboBox* strategies = dialog.List(PlaySetsEditor::Strategy);
        QVERIFY(strategies->findText(QStringLiteral("None")) >= 0);
        QVERIFY(strategies->findText(QStringLiteral("Six Deck S17 DAS LS")) >= 0);
        QCOMPARE(strategies->currentText(), QStringLiteral("Single Deck"));
        SaveShot(dialog, QStringLiteral("play-sets"));

        // A new choice in the list is not applied when the dialog is cancelled.
        strategies->setCurrentText(QStringLiteral("None"));
        Find<QPushButton>(dialog, QStringLiteral("cmdCancel"))->click();
        QCOMPARE(g.st().options.BasicStrategy, strategy);
        // Training mode stays on and no new game starts.
        QVERIFY(g.st().options.TrainingMode);
        QCOMPARE(newGames, 0);
    }

    void playSets_okPutsAPresetInUse() {
        DesktopGame g;
        test::ScriptedFileChooser chooser(*g.game);
        int newGames = 0;
        frmPlaySets dialog(nullptr, *g.game, chooser, [&] { ++newGames; });
        // Queues the preset name for the Open prompt. The lists then follow the preset.
        chooser.Type("European No Hole Card");
        Find<QPushButton>(dialog, QStringLiteral("cmdOpen"))->click();
        QCOMPARE(dialog.NameCaption(), QStringLiteral("Name: European No Hole Card"));
        QCOMPARE(dialog.List(PlaySetsEditor::HouseRules)->currentText(), QStringLiteral("European No Hole Card"));
        QCOMPARE(dialog.List(PlaySetsEditor::CountingSystem)->currentText(), QStringLiteral("None"));
        // OK starts exactly one new game and puts the preset in force: no hole card, 6 decks,
        // counting off.
        Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(newGames, 1);
        QVERIFY(g.st().rules.noHoleCard);
        QCOMPARE(g.st().table.NumDecks, int16_t(6));
        QVERIFY(!g.st().options.CountingMode);
    }
};

// Builds the QApplication the widgets need and runs every slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(RulesDialogs)
#include "tst_RulesDialogs.moc"
