#include "desktop/rules/frmPlaySets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/media/HelpImage.h"
#include "desktop/media/HelpKey.h"
#include "desktop/media/frmMessage.h"
#include "desktop/widgets/DialogParts.h"
#include "engine/core/HandSettings.h"
#include "engine/session/GameSession.h"
#include "engine/table/SideBets.h"

namespace vd {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmPlaySets::frmPlaySets(QWidget* owner, GameSession& game, FileChooser& chooser, std::function<void()> newGame)
    : QDialog(owner), game_(game), editor_(game, chooser, [this, newGame = std::move(newGame)] {
          // The side-bet area is laid out for the set's rules before the new game deals.
          ReLaySideBets();
          if (newGame) newGame();
      }) {
    setObjectName(QStringLiteral("frmPlaySets"));
    InstallHelpKey(this, HelpTopicId::PlaySets);
    setWindowTitle(QStringLiteral("Play Sets"));
    editor_.Load();
    BuildControls();
    ShowValues();
}

void frmPlaySets::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 10);

    auto* band = new DialogBand(this);
    auto* bandGrid = new QGridLayout(band);
    bandGrid->setContentsMargins(14, 8, 10, 10);
    const QColor status = ColorFromSetting(game_.st.options.ColorStatus);
    auto* header = BandCaption(band, QStringLiteral("lblHeader"),
                               QStringLiteral("Combine your Basic Strategy, House Rules, Game Options and Counting "
                                              "System into one convenient Play Set..."),
                               12, QColor(236, 236, 220), false);
    header->SetWordWrap(true);
    // Wide enough for two lines, and as tall as the wrapped text.
    constexpr int kHeaderWidth = 420;
    header->setMinimumWidth(kHeaderWidth);
    header->setMinimumHeight(header->fontMetrics()
                                 .boundingRect(QRect(0, 0, kHeaderWidth, 1000), Qt::TextWordWrap, header->Caption())
                                 .height() +
                             4);
    lblPlaySetName_ = BandCaption(band, QStringLiteral("lblPlaySetName"), QStringLiteral("Name: "), 15, status);
    imgHelp_ = new HelpImage(band);
    imgHelp_->onClick = [this] {
        if (!editor_.Busy()) game_.ShowMessage(PlaySetsEditor::HelpText());
    };
    bandGrid->addWidget(header, 0, 0);
    bandGrid->addWidget(lblPlaySetName_, 1, 0);
    bandGrid->addWidget(imgHelp_, 0, 1, 2, 1, Qt::AlignTop | Qt::AlignRight);
    outer->addWidget(band);

    auto* form = new QFormLayout;
    form->setContentsMargins(16, 8, 16, 8);
    form->setVerticalSpacing(8);
    const std::pair<PlaySetsEditor::Part, std::pair<const char*, const char*>> parts[] = {
        // Each caption's underlined letter takes the keyboard to its list.
        {PlaySetsEditor::HouseRules, {"cboHouseRules", "House &Rules:"}},
        {PlaySetsEditor::GameOptions, {"cboGameOptions", "&Game Options:"}},
        {PlaySetsEditor::Strategy, {"cboStrategy", "&Basic Strategy:"}},
        {PlaySetsEditor::CountingSystem, {"cboCountingSystem", "Counting S&ystem:"}},
    };
    for (const auto& [part, names] : parts) {
        auto* list = new DropList(this);
        list->setObjectName(QString::fromLatin1(names.first));
        list->setMinimumWidth(240);
        for (const auto& entry : editor_.List(part)) list->addItem(Text(entry));
        lists_[part] = list;
        form->addRow(QString::fromLatin1(names.second), list);
        connect(list, &QComboBox::currentTextChanged, this, [this, part](const QString& entry) {
            if (!filling_) editor_.Choose(part, entry.toStdString());
        });
    }
    outer->addLayout(form);

    AddChangeNote(this, outer, ChangeNote(game_.st));
    const FileButtonRow row =
        AddFileButtonRow(this, outer, "cmdOpen",
                         {QStringLiteral("Open a Saved Play Set."), QStringLiteral("Save the Current Play Set"),
                          QStringLiteral("Start using the Current Play Set.")});
    cmdOpen_ = row.open;
    cmdSave_ = row.save;
    cmdOK_ = row.ok;
    cmdCancel_ = row.cancel;
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOpen_, &QPushButton::clicked, this, [this] {
        editor_.OpenPlaySet();
        ShowValues();
    });
    connect(cmdSave_, &QPushButton::clicked, this, [this] {
        editor_.SavePlaySet();
        ShowValues();
    });
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        if (editor_.Ok()) accept();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, &frmPlaySets::reject);
}

void frmPlaySets::ShowValues() {
    filling_ = true;
    for (int part = 0; part < PlaySetsEditor::kParts; ++part) {
        DropList* list = lists_[part];
        list->setCurrentIndex(list->findText(Text(editor_.Shown(static_cast<PlaySetsEditor::Part>(part)))));
    }
    lblPlaySetName_->SetCaption(Text(editor_.NameCaption()));
    filling_ = false;
}

QString frmPlaySets::NameCaption() const { return lblPlaySetName_->Caption(); }

void frmPlaySets::ReLaySideBets() {
    if (closed_) return;
    closed_ = true;
    game_.sideBets().AfterRulesChange(editor_.OfferOfTheHand());
}

void frmPlaySets::done(int result) {
    if (result != Accepted && !editor_.Cancel()) return;  // the dealer is playing
    ReLaySideBets();                                      // closing by any path
    QDialog::done(result);
}

void ShowPlaySets(QWidget* owner, GameSession& game, FileChooser& chooser, std::function<void()> newGame) {
    const SettingsChange change(game);
    frmPlaySets dialog(owner, game, chooser, std::move(newGame));
    dialog.exec();
}

}  // namespace vd
