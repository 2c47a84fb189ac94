// The desktop's sounds and music on a machine without a sound card: the
// shipped sounds decode in Qt Multimedia, a wait for a sound never hangs,
// FluidSynth plays each shipped track to its end (rendering into /dev/null,
// the "file" driver), and at the table a new game with music on starts a
// track, tmrMidiLoop plays the next one at its end, and music off stops it.

#include "desktop/media/FluidSynthMusic.h"
#include "desktop/media/QtMedia.h"
#include "desktop/media/QtSound.h"
#include "desktop/table/frmMain.h"
#include "engine/media/GameMedia.h"
#include "engine/session/GameSession.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

using namespace vd;

namespace {

std::filesystem::path SourceDir() {
    const QByteArray sourceDir = qgetenv("VERDELLE_SOURCE_DIR");
    return sourceDir.isEmpty() ? std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path()
                               : std::filesystem::path(sourceDir.toStdString());
}

std::filesystem::path Sounds() { return SourceDir() / "data" / "Sounds"; }

// A MIDI file of one second: two quarter notes at 120 beats a minute.
QByteArray ShortTrack(int key) {
    const char track[] = {0x00,       char(0xC0), 0x00,                                // piano
                          0x00,       char(0x90), char(key),     0x50,                 // note on
                          char(0x83), 0x60,       char(0x80),    char(key),     0x40,  // 480 ticks later, off
                          0x00,       char(0x90), char(key + 4), 0x50,                 //
                          char(0x83), 0x60,       char(0x80),    char(key + 4), 0x40, 0x00, char(0xFF), 0x2F, 0x00};
    QByteArray file("MThd\0\0\0\6\0\0\0\1\x01\xE0", 14);
    file += QByteArray("MTrk\0\0\0", 7) + char(sizeof track) + QByteArray(track, sizeof track);
    return file;
}

// A program folder with the shipped data and quiet start-up notices; with
// shortTracks, three one-second tracks in place of the shipped music.
struct ProgramHome {
    QTemporaryDir dir;
    explicit ProgramHome(bool shortTracks = false) {
        std::filesystem::copy(SourceDir() / "data", dir.path().toStdString(), std::filesystem::copy_options::recursive);
        if (shortTracks) {
            int key = 60;
            for (const char* name : {"Echoes.mid", "Green Felt.mid", "High Roller.mid"}) {
                QFile track(dir.filePath(QStringLiteral("Sounds/") + name));
                track.open(QIODevice::WriteOnly | QIODevice::Truncate);
                track.write(ShortTrack(key += 2));
            }
        }
        QFile settings(dir.filePath(QStringLiteral("Data/VDL.DAT")));
        settings.open(QIODevice::WriteOnly);
        settings.write(
            "[Options]\r\nDealSpeed=Fast\r\n[Messages]\r\nNoSoundCard=False\r\nNoCurrentPlayer=False\r\n"
            "Colors=False\r\n");
    }
};

}  // namespace

class tst_MediaPlayback : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Music renders into nothing, whatever audio the machine has.
        qputenv("VERDELLE_MUSIC_FILE", "/dev/null");
    }

    void theSoundsDecode() {
        for (const char* name : {"setchips", "setcard", "shuffle", "flipCard", "win", "Lose", "err"}) {
            QSoundEffect effect;
            effect.setSource(
                QUrl::fromLocalFile(QString::fromStdString((Sounds() / (std::string(name) + ".wav")).string())));
            QTRY_VERIFY2_WITH_TIMEOUT(effect.status() == QSoundEffect::Ready, name, 5000);
        }
    }

    // Without an audio output Qt reports a sound as playing forever: the
    // wait for the error sound must neither play nor wait.
    void waitingForASoundWithoutAnOutputReturnsAtOnce() {
        QtSound sound;
        if (sound.HasOutput()) QSKIP("this machine has an audio output");
        ProgramHome home;
        const ProgramFolder folder(home.dir.path().toStdString());
        SoundEffects effects(folder);
        effects.Attach(&sound);
        QElapsedTimer clock;
        clock.start();
        effects.PlaySoundToEnd("\\err.wav");
        effects.PlaySoundToEnd("\\shuffle.wav");
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed()) + " ms"));
    }

    void fluidSynthPlaysEachShippedTrack() {
        FluidSynthMusic music("/dev/null");
        if (!music.Available()) QSKIP("no General MIDI sound font (package timgm6mb-soundfont)");
        for (const char* name : {"Echoes.mid", "Green Felt.mid", "High Roller.mid"}) {
            QVERIFY2(music.Open(Sounds() / name), name);
            QVERIFY(music.Play());
            // Each lasts between one and three minutes at 480 ticks a beat.
            QTRY_VERIFY2_WITH_TIMEOUT(music.Length() > 0, name, 5000);
            QVERIFY2(music.Length() > 60 * 480 && music.Length() < 400 * 480, name);
            QTRY_VERIFY2_WITH_TIMEOUT(music.Position() > 0, name, 5000);
            music.Close();
            QCOMPARE(music.Length(), int64_t{0});
        }
        QVERIFY(!music.Open(Sounds() / "win.wav"));  // not a MIDI file
        QVERIFY(!music.Open(Sounds() / "Nothing.mid"));
        QCOMPARE(music.Length(), int64_t{0});
    }

    // The synthesiser's position steps past the last tick of a track: only
    // "position at or past the length" finds the end.
    void aNewGameWithMusicOnPlaysTrackAfterTrackUntilMusicIsOff() {
        ProgramHome home(true);
        frmMain window(ProgramFolder(home.dir.path().toStdString()));
        window.view().messageWindow = [](const std::string&, int) { return false; };
        QVERIFY(window.FormLoad());
        QtMedia* media = window.media();
        QVERIFY(media);
        if (!media->music().Available()) QSKIP("no General MIDI sound font (package timgm6mb-soundfont)");
        GameState& st = window.game().st;
        st.table.LongPause = st.table.MediumPause = st.table.ShortPause = 0;
        // Start-up switches music off on a machine without a sound card; the
        // stored options have it on, with random order.
        st.table.Music = 1;
        st.table.RandomizeTracks = 1;
        MusicPlayer& music = window.game().media().music();

        window.MenuAction(QStringLiteral("New Game"))->trigger();
        QVERIFY(media->Running());
        const std::filesystem::path first = music.CurrentTrack();
        QVERIFY(!first.empty());
        QCOMPARE(st.table.MusicTracks.size(), size_t{2});
        QTRY_VERIFY_WITH_TIMEOUT(media->music().Length() > 0, 5000);

        // At the track's end (a second) the loop timer's next tick plays another.
        QTRY_VERIFY_WITH_TIMEOUT(music.CurrentTrack() != first, 5000);
        QCOMPARE(st.table.MusicTracks.size(), size_t{1});
        QTRY_VERIFY_WITH_TIMEOUT(media->music().Length() > 0, 5000);

        // "Music On/Off" cleared.
        music.StopMusic();
        QVERIFY(!media->Running());
        QCOMPARE(media->music().Length(), int64_t{0});

        // Without random order a new game plays the chosen track, Echoes.mid.
        st.table.RandomizeTracks = 0;
        window.MenuAction(QStringLiteral("New Game"))->trigger();
        QCOMPARE(QString::fromStdString(music.CurrentTrack().filename().string()), QStringLiteral("Echoes.mid"));
        QVERIFY(media->Running());

        // The volume set meanwhile is kept as the table closes, which stops the music.
        Volume& volume = window.game().media().volume();
        VolumeControl control;
        volume.FindSpeakerVolumeControl(control);
        volume.SetSpeakerVolume(control, 40);
        window.close();
        QVERIFY(!media->Running());
        QCOMPARE(st.ProgramSettings.GetSetting("Volume", "MasterVolume"), std::string("40"));
    }
};

QTEST_MAIN(tst_MediaPlayback)
#include "tst_MediaPlayback.moc"
