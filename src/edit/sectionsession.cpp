#include "edit/sectionsession.h"

#include "base/decodedtext.h"
#include "base/prompts.h"
#include "edit/exporttonormal.h"
#include "edit/sectionhistory.h"
#include "edit/shownpoints.h"
#include "import/libraryimport.h"
#include "view/loaddrawing.h"
#include "view/pointtables.h"

#include <QFile>

GuardStep guardStepFor(bool modified, LeaveBy leaveBy)
{
    if (modified)
        return GuardStep::AskToSave;
    return leaveBy == LeaveBy::NameList ? GuardStep::Proceed : GuardStep::RestoreName;
}

SectionSession::SectionSession(Prompts& prompts, QObject* parent)
    : QObject(parent),
      prompts_(&prompts),
      tables_(std::make_unique<PointTables>()),
      history_(std::make_unique<SectionHistory>(section_, *tables_))
{
    connect(&section_, &Section::modifiedChanged, this, &SectionSession::modifiedChanged);
    connect(history_.get(), &SectionHistory::canUndoChanged, this, &SectionSession::canUndoChanged);
    connect(history_.get(), &SectionHistory::canRedoChanged, this, &SectionSession::canRedoChanged);
    connect(history_.get(), &SectionHistory::pointsChanged, this, &SectionSession::pointsEdited);
    connect(history_.get(), &SectionHistory::nameChanged, this, [this](const QString& name) {
        emit nameChanged(name);
        emit captionChanged();
    });
}

// The history goes first: it refers to the section and the tables.
SectionSession::~SectionSession()
{
    history_.reset();
}

bool SectionSession::hasUndoSteps() const
{
    return history_->hasSteps();
}

bool SectionSession::shows(Library library, const QByteArray& file) const
{
    return section_.hasName() && library_ == library && file_ == file;
}

// ---------------------------------------------------------------- loading

void SectionSession::load(Library library, const NativePath& folder, const QByteArray& file,
                          long double thicknessPercent, LoadDrawing& drawing)
{
    section_.beginLoad();
    emit captionChanged();
    try {
        drawing.prepare();
        tables_->clearTables();
        history_->clear();
        library_ = library;
        folder_ = folder;
        file_ = file;
        readIdentity_.reset();
        if (!file.isEmpty()) {
            readIdentity_ = fileIdentity(filePath());
            const std::optional<long double> scale =
                library == Library::Original ? std::optional<long double>(thicknessPercent) : std::nullopt;
            section_.load(filePath(), scale, *tables_, drawing.outline());
        }
        emit captionChanged();
    } catch (const std::exception&) {
        emit captionChanged();
        prompts_->showDataError(tr("Error in data file."));
    }
    tables_->finishTables();
    drawing.show();
    emit figuresChanged();
}

// ---------------------------------------------------------------- the guard

// A save that fails is reported and the section stays on show with its
// changes; so does one the user declined on the way (a section read only in
// part, a file gone or changed by another program).
bool SectionSession::mayLeave(LeaveBy leaveBy)
{
    switch (guardStepFor(section_.isModified(), leaveBy)) {
    case GuardStep::Proceed:
        return true;
    case GuardStep::RestoreName:
        restoreSavedName();
        return true;
    case GuardStep::AskToSave:
        break;
    }
    if (!prompts_->confirmSave()) {
        restoreSavedName();
        return true;
    }
    try {
        save();
    } catch (const std::exception& error) {
        showFailure(*prompts_, error);
        return false;
    }
    return !section_.isModified();
}

// ---------------------------------------------------------------- saving

void SectionSession::save()
{
    if (library_ != Library::Normal || !section_.hasName())
        return;
    if (!incompleteSaveAgreed())
        return;
    if (fileVanished()) {
        if (saveUnderVanishedName())
            emit libraryWritten(Library::Normal);
        return;
    }
    if (fileChangedOnDisk()) {
        const QString question = tr("The file \"%1\" was changed by another program since it was read. "
                                    "Replace it with the section on show?")
                                     .arg(decodeUtf8OrLatin1(file_));
        if (!prompts_->confirm(question))
            return;
    }
    writeSection();
}

void SectionSession::writeSection()
{
    section_.save(folder_, file_, *tables_);
    readIdentity_ = fileIdentity(filePath());
    history_->markSaved();
}

// A section whose file could not be read to its end holds only the points
// before the error: writing it replaces the whole file, so the user is asked
// first (and No, the default, writes nothing).
bool SectionSession::incompleteSaveAgreed()
{
    return section_.isWhole() || prompts_->confirmSaveIncomplete();
}

bool SectionSession::fileVanished() const
{
    return !file_.isEmpty() && !fileIdentity(filePath());
}

// Only another version of a file counts: anything else where the file was
// (a folder, a pipe) is refused by the writer with its own message.
bool SectionSession::fileChangedOnDisk() const
{
    const std::optional<FileIdentity> now = fileIdentity(filePath());
    return readIdentity_ && now && now->regularFile && *now != *readIdentity_;
}

// The file of the Normal section on show was removed or renamed by another
// program: the user decides whether it is written again under its name.
bool SectionSession::saveUnderVanishedName()
{
    const QString question = tr("The file \"%1\" is no longer in the library. Save the section under that name again?")
                                 .arg(decodeUtf8OrLatin1(file_));
    if (!prompts_->confirm(question))
        return false;
    writeSection();
    return true;
}

bool SectionSession::saveToNormal(const NativePath& normalFolder, const QString& thicknessText, long double thickness)
{
    // A thickness of 0 is refused before the user is asked for a name.
    if (!exportThicknessAccepted(thickness)) {
        prompts_->showNotice(tr("The relative thickness must be above 0."));
        return false;
    }
    const std::optional<QString> name = prompts_->askFoilName(section_.name());
    if (!name || !incompleteSaveAgreed())
        return false;
    exportToNormal(normalFolder, file_, thicknessText, storableSectionName(*name), section_.nameBytes(), *tables_);
    return true;
}

QByteArray SectionSession::saveShapedAs(const NativePath& normalFolder, const QString& name,
                                        const std::vector<SectionPoint>& points)
{
    const qsizetype dot = file_.lastIndexOf('.');
    QString fileName = QFile::decodeName(dot > 0 ? file_.left(dot) : file_) + QStringLiteral(" mod.dat");
    const QString freeName = freeFileName(normalFolder, fileName);
    if (freeName != fileName) {
        switch (prompts_->askCollision(fileName, freeName, false).choice) {
        case CollisionChoice::Skip:
            return {};
        case CollisionChoice::KeepBoth:
            fileName = freeName;
            break;
        case CollisionChoice::Replace:
            break;
        }
    }
    const QByteArray written = QFile::encodeName(fileName);
    writeSectionFile(normalFolder, written, encodeSectionName(storableSectionName(name), QByteArray()), points);
    emit libraryWritten(Library::Normal);
    return written;
}

// ---------------------------------------------------------------- the name

void SectionSession::rename()
{
    if (library_ != Library::Normal)
        return;
    const std::optional<QString> answer = prompts_->askFoilName(section_.name());
    if (!answer)
        return;
    const QString before = section_.name();
    section_.rename(storableSectionName(*answer));
    announceName();
    history_->renamed(before);
}

void SectionSession::restoreSavedName()
{
    section_.restoreSavedName();
    announceName();
}

void SectionSession::announceName()
{
    emit nameChanged(section_.name());
    emit captionChanged();
}

// ---------------------------------------------------------------- outside changes

// A section with unsaved changes stays on show whatever happened to its
// file (the next save asks). One without changes follows its file: it is
// replaced by the selected entry when the file is gone, and read again when
// another program rewrote it.
RelistStep SectionSession::relisted(Library library, bool listed)
{
    if (library != library_ || !section_.hasName() || section_.isModified())
        return RelistStep::KeepShowing;
    if (!listed)
        return RelistStep::ShowAnother;
    // Reading it again would also drop the undo history of a section saved since.
    return fileChangedOnDisk() && !history_->hasSteps() ? RelistStep::ReadAgain : RelistStep::KeepShowing;
}

// ---------------------------------------------------------------- editing

void SectionSession::cellEditBegins(int row)
{
    history_->cellEditBegins(row);
}

void SectionSession::cellEditEnded(bool stored)
{
    if (stored)
        history_->cellEditCommitted();
    pointsEdited();
}

bool SectionSession::reshape(const std::vector<SectionPoint>& points)
{
    if (library_ != Library::Normal || !hasName()) {
        prompts_->showNotice(tr("Only a section of the Normal library can be changed; save the "
                                "shaped section as a new one instead."));
        return false;
    }
    std::vector<SectionPoint> before = shownSectionPoints(*tables_);
    showPoints(*tables_, points);
    history_->reshaped(std::move(before), points);
    pointsEdited();
    return true;
}

// The figures are told first: drawing points that cannot be drawn throws,
// and the figures must not stay those of the values before.
void SectionSession::pointsEdited()
{
    emit figuresChanged();
    emit pointsChanged();
}

void SectionSession::undo()
{
    history_->undo();
}

void SectionSession::redo()
{
    history_->redo();
}
