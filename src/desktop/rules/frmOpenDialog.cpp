/*
 * Shows a file chooser for one fixed folder; FileChooserModel in logic_ holds the request, the
 * file list, the typed name's checks and the chosen name, and the dialog only draws them. Picking
 * a row copies its name into the name box; OK, Enter or a double-click hands the typed name to
 * logic_->Ok, which either accepts or leaves the dialog open with the list refilled. Delete, from
 * the context menu or the key, removes the selected file through the model. Filename reads the
 * result after the dialog closes.
 */
#include "desktop/rules/frmOpenDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "desktop/media/HelpKey.h"
#include "engine/core/Game.h"
#include "engine/rules/FileChooserModel.h"

namespace vd {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmOpenDialog::frmOpenDialog(QWidget* owner, Game& game, const FileRequest& request)
    : QDialog(owner), logic_(std::make_unique<FileChooserModel>(game, request)) {
    setObjectName(QStringLiteral("frmOpenDialog"));
    InstallHelpKey(this, HelpTopicId::FileChooser);
    setWindowTitle(Text(request.DialogTitle));
    BuildControls();
    FillList();
}

frmOpenDialog::~frmOpenDialog() = default;

std::string frmOpenDialog::Filename() const { return logic_->Filename; }

void frmOpenDialog::BuildControls() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);

    auto* nameCaption = new QLabel(QStringLiteral("File &Name:"), this);
    txtFileName_ = new QLineEdit(this);
    txtFileName_->setObjectName(QStringLiteral("txtFileName"));
    nameCaption->setBuddy(txtFileName_);
    File1_ = new QListWidget(this);
    File1_->setObjectName(QStringLiteral("File1"));
    File1_->setContextMenuPolicy(Qt::CustomContextMenu);
    File1_->setMinimumSize(200, 170);

    auto* folderCaption = new QLabel(QStringLiteral("Folders:"), this);
    const QString folder = QDir::toNativeSeparators(Text(logic_->Request().InitDir));
    Dir1_ = new QListWidget(this);
    Dir1_->setObjectName(QStringLiteral("Dir1"));
    QDir dir(Text(logic_->Request().InitDir));
    // The folder under its parent, as a folder tree shows them; a long parent
    // path loses its start, not the folders nearest the data folder.
    const QIcon closedFolder = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon openFolder = style()->standardIcon(QStyle::SP_DirOpenIcon);
    // Two rows stand for the folder tree: the parent path with a trailing separator, then the
    // folder name indented. For "/home/u/data", section(0, -2) gives "/home/u", shown as
    // "/home/u/", then "  data" as the current row.
    Dir1_->addItem(new QListWidgetItem(
        closedFolder,
        QDir::toNativeSeparators(dir.absolutePath().section(QLatin1Char('/'), 0, -2) + QLatin1Char('/'))));
    Dir1_->addItem(new QListWidgetItem(openFolder, QStringLiteral("  ") + dir.dirName()));
    Dir1_->setCurrentRow(1);
    Dir1_->setTextElideMode(Qt::ElideLeft);
    Dir1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Dir1_->setToolTip(folder);
    // The folder list and the drive box are disabled: only the request's folder is offered.
    Dir1_->setEnabled(false);
    Dir1_->setMinimumWidth(150);
    Drive1_ = new QComboBox(this);
    Drive1_->setObjectName(QStringLiteral("Drive1"));
    Drive1_->addItem(QDir::toNativeSeparators(QDir::rootPath()));
    Drive1_->setEnabled(false);

    lblFileTypes_ = new QLabel(Text(logic_->FileTypesCaption()), this);
    lblFileTypes_->setObjectName(QStringLiteral("lblFileTypes"));

    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    buttons->addStretch(1);

    grid->addWidget(nameCaption, 0, 0);
    grid->addWidget(txtFileName_, 1, 0);
    grid->addWidget(File1_, 2, 0, 2, 1);
    grid->addWidget(lblFileTypes_, 4, 0);
    grid->addWidget(folderCaption, 0, 1);
    grid->addWidget(Dir1_, 1, 1, 2, 1);
    grid->addWidget(Drive1_, 3, 1, Qt::AlignBottom);
    grid->addLayout(buttons, 1, 2, 3, 1);
    grid->setRowStretch(2, 1);

    connect(File1_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        // The signal brings an empty name when no row is current; skipping it keeps what was
        // typed.
        if (!name.isEmpty()) txtFileName_->setText(name);
    });
    connect(File1_, &QListWidget::itemDoubleClicked, this, [this] { Ok(); });
    connect(File1_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A right click on a row makes it current first, so Delete acts on the file under the
        // cursor; on empty space the current row stays.
        if (QListWidgetItem* item = File1_->itemAt(at)) File1_->setCurrentItem(item);
        QMenu menu(this);
        QAction* remove = menu.addAction(QStringLiteral("Delete"));
        remove->setObjectName(QStringLiteral("mnuDeleteFile"));
        connect(remove, &QAction::triggered, this, [this] { DeleteSelected(); });
        menu.exec(File1_->viewport()->mapToGlobal(at));
    });
    // The Delete key on the list.
    auto* deleteKey = new QAction(File1_);
    deleteKey->setShortcut(QKeySequence::Delete);
    // Only while the list has focus, so Delete in the name box still edits the text.
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    File1_->addAction(deleteKey);
    connect(deleteKey, &QAction::triggered, this, [this] { DeleteSelected(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cmdCancel_, &QPushButton::clicked, this, &frmOpenDialog::reject);
    txtFileName_->setFocus();
}

void frmOpenDialog::FillList() {
    // Signals are held back so clearing and refilling don't send names into the name box; row -1
    // leaves no row current.
    File1_->blockSignals(true);
    File1_->clear();
    for (const auto& name : logic_->Files()) File1_->addItem(Text(name));
    File1_->setCurrentRow(-1);
    File1_->blockSignals(false);
}

void frmOpenDialog::Ok() {
    // The model can set clear to false; on failure the name is then selected for retyping rather
    // than erased.
    bool clear = true;
    if (logic_->Ok(txtFileName_->text().toStdString(), clear)) {
        accept();
        return;
    }
    FillList();
    if (clear)
        txtFileName_->clear();
    else
        txtFileName_->selectAll();
    txtFileName_->setFocus();
}

void frmOpenDialog::DeleteSelected() {
    const QListWidgetItem* item = File1_->currentItem();
    // A current row can be unselected, for example after a ctrl-click; only a selected row is
    // deleted.
    if (!item || !item->isSelected()) return;
    logic_->DeleteFile(item->text().toStdString());
    txtFileName_->clear();
    // The model's list is refreshed before the widget is refilled from it.
    logic_->Refresh();
    FillList();
}

void frmOpenDialog::reject() {
    // Cancel, Esc and the close button all come through reject, so the model hears of each.
    logic_->Cancel();
    QDialog::reject();
}

}  // namespace vd
