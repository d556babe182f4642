/*
 * Builds the dialogs for the output choices, and the steps around them that settle on a file name.
 * The dialog functions work directly on widgets, while askOutputFile reaches its questions through
 * Prompts. Asking for a name and confirming a replacement are separate steps, so the save dialog's
 * own overwrite question is turned off.
 */
#include "output/ui/outputdialogs.h"

#include "base/prompts.h"
#include "output/outputtexts.h"
#include "output/sectiontemplate.h"
#include "output/templatechoices.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// Takes the first pattern of the filter: "SVG drawing (*.svg)" gives "svg". A filter such as "*.*"
// has no match and gives an empty suffix.
QString suffixOfFilter(const QString& filter)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

QString askSaveFileNameInDialog(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                  const QStringList& filters)
{
    QFileDialog dialog(parent, caption, suggestedPath);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // asked once the suffix is known
    dialog.setNameFilters(filters);
    // The filter matching the suggested file's suffix is preselected; if none matches, the dialog
    // keeps its initial one.
    const QString wanted = QFileInfo(suggestedPath).suffix();
    for (const QString& filter : filters)
        if (suffixOfFilter(filter) == wanted)
            dialog.selectNameFilter(filter);
    // Set once by hand because the connection below reacts to later filter changes. The suffix is
    // added to a name typed without one, so "wing" becomes "wing.svg" under the SVG filter.
    dialog.setDefaultSuffix(suffixOfFilter(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOfFilter(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// No is the default button, so pressing Enter without reading keeps the existing file.
bool confirmReplaceInBox(QWidget* parent, const QString& fileName)
{
    return QMessageBox::question(
               parent, QGuiApplication::applicationDisplayName(),
               OutputTexts::tr("%1 already exists. Replace it?").arg(QDir::toNativeSeparators(fileName)),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void showWarningBox(QWidget* parent, const QString& message)
{
    QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(), message);
}

// Edits a copy of the values in the widgets and writes them to choices after OK, so cancelling
// leaves choices untouched.
bool askOutlineSizeInDialog(QWidget* parent, TemplateChoices& choices)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(OutputTexts::tr("Export outline"));
    auto* chord = new QDoubleSpinBox(&dialog);
    chord->setObjectName(QStringLiteral("ChordSpin"));
    // Range and decimals come before the value, since setValue fits the number to the current
    // settings. Under the spin box's default maximum of 99.99, a chord of 200 would be cut down.
    chord->setRange(minimumChordMm, maximumChordMm);
    chord->setDecimals(1);
    chord->setSuffix(QStringLiteral(" mm"));
    chord->setValue(choices.chordMm);
    auto* skinInset = new QCheckBox(OutputTexts::tr("Skin inset"), &dialog);
    skinInset->setObjectName(QStringLiteral("SkinInsetCheck"));
    skinInset->setChecked(choices.skinInset);
    auto* skin = new QDoubleSpinBox(&dialog);
    skin->setObjectName(QStringLiteral("SkinSpin"));
    // A skin above 50 handed in is shown as 50, and comes back as 50 on OK.
    skin->setRange(0, 50);
    skin->setDecimals(2);
    skin->setSuffix(QStringLiteral(" mm"));
    skin->setValue(choices.skinMm);
    // The initial state is set here because toggled fires just on a change.
    skin->setEnabled(choices.skinInset);
    QObject::connect(skinInset, &QCheckBox::toggled, skin, &QWidget::setEnabled);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(OutputTexts::tr("&Chord:"), chord);
    form->addRow(skinInset, skin);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    choices.chordMm = chord->value();
    choices.skinInset = skinInset->isChecked();
    // Read even when the box is disabled, so the thickness is kept for the next time the inset is
    // switched on.
    choices.skinMm = skin->value();
    return true;
}

QString askOutputFile(Prompts& prompts, const QString& caption, const QString& suggestedPath,
                      const QStringList& filters)
{
    const QString fileName = prompts.askSaveFileName(caption, suggestedPath, filters);
    if (fileName.isEmpty())
        return {};
    // The check needs the final name, suffix included; otherwise an existing "wing.svg" would be
    // missed when "wing" was typed.
    if (QFileInfo::exists(fileName) && !prompts.confirmReplace(fileName))
        return {};
    return fileName;
}

QString suggestedOutputPath(const QString& sectionName, const QString& suffix)
{
    QString base = sectionName.trimmed();
    // Replacing the slashes also keeps the result directly in the home folder: "a/b" with suffix
    // "svg" gives "a_b.svg", not a file in a folder "a".
    base.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    // A blank name would otherwise leave just the dot and the suffix.
    if (base.isEmpty())
        base = QStringLiteral("section");
    return QDir::home().filePath(base + QLatin1Char('.') + suffix);
}
