#include "desktop/media/frmSystemInfo.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/media/HelpKey.h"

namespace vd {

frmSystemInfo::frmSystemInfo(QWidget* owner, const std::vector<SystemFact>& facts) : QDialog(owner) {
    setObjectName(QStringLiteral("frmSystemInfo"));
    InstallHelpKey(this, HelpTopicId::About);
    setWindowTitle(QStringLiteral("System Information"));

    auto* caption = new QLabel(
        QStringLiteral("What Verdelle found about this computer. Select any of it, or copy it all into a report."),
        this);
    caption->setWordWrap(true);

    txtReport_ = new QPlainTextEdit(this);
    txtReport_->setObjectName(QStringLiteral("txtReport"));
    txtReport_->setReadOnly(true);
    txtReport_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtReport_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtReport_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtReport_->setPlainText(QString::fromStdString(SystemReportText(facts)).trimmed());
    // Wide and tall enough for the report, within an 800 x 600 screen.
    const QFontMetrics metrics(txtReport_->font());
    int widest = 0;
    for (const QString& line : txtReport_->toPlainText().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    txtReport_->setMinimumSize(std::min(widest + 40, 720),
                               std::min(metrics.lineSpacing() * (static_cast<int>(facts.size()) + 2), 420));

    cmdCopy_ = new QPushButton(QStringLiteral("&Copy"), this);
    cmdCopy_->setObjectName(QStringLiteral("cmdCopy"));
    cmdCopy_->setAutoDefault(false);
    cmdCopy_->setToolTip(QStringLiteral("Copy all of it to the clipboard."));
    connect(cmdCopy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(txtReport_->toPlainText()); });
    cmdClose_ = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setDefault(true);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCopy_);
    buttons->addWidget(cmdClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(txtReport_, 1);
    layout->addLayout(buttons);
    cmdClose_->setFocus();
}

}  // namespace vd
