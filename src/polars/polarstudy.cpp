/*
 * Reads and writes lists of Reynolds numbers and keeps a table of rows in step with the jobs of a
 * shared engine. run() submits the sections and stores one row per job id; the engine's signals
 * then find their row by that id and move it to Running or Done. rowsChanged() tells the
 * listeners, who read the rows, the progress text or the chart series anew. The engine is held by
 * reference and must outlive the study.
 */
#include "polars/polarstudy.h"
#include "polars/polarstexts.h"

#include "base/errors.h"

#include <QRegularExpression>
#include <QStandardPaths>

std::vector<double> parseReynoldsNumbers(const QString& text)
{
    std::vector<double> numbers;
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    static const QRegularExpression spaces(QStringLiteral("[\\s\\x{2009}\\x{202F}']"));
    // The comma always separates, so decimals need a point. "150'000, 3e5;" gives 150000 and
    // 300000: the apostrophe is removed and the empty piece after the semicolon skipped.
    for (QString piece : text.split(separators, Qt::SkipEmptyParts)) {
        piece.remove(spaces);
        if (piece.isEmpty())
            continue;
        bool read = false;
        const double number = QLocale::c().toDouble(piece, &read);
        if (!read)
            throw VendrelError(PolarsTexts::tr("“%1” is no Reynolds number.").arg(piece));
        numbers.push_back(number);
    }
    return numbers;
}

QString reynoldsNumbersText(const std::vector<double>& numbers)
{
    QStringList texts;
    for (double number : numbers)
        texts << reynoldsText(number);
    return texts.join(QStringLiteral(", "));
}

QString StudyRow::label() const { return QStringLiteral("%1 Re %2").arg(section, reynoldsText(reynolds)); }

QString StudyRow::problem() const
{
    if (!result || result->status == PolarResult::Status::Complete)
        return {};
    // A cancelled row always gets a text, even when the engine gave no reason.
    if (result->status == PolarResult::Status::Cancelled)
        return result->reason.isEmpty() ? cancelledText() : result->reason;
    return result->reason;
}

PolarStudy::PolarStudy(PolarEngine& engine, QObject* parent) : QObject(parent), engine_(engine)
{
    connect(&engine_, &PolarEngine::jobStarted, this, &PolarStudy::jobStarted);
    connect(&engine_, &PolarEngine::jobFinished, this, &PolarStudy::jobFinished);
}

bool PolarStudy::xfoilInstalled() { return !QStandardPaths::findExecutable(QStringLiteral("xfoil")).isEmpty(); }

void PolarStudy::run(const std::vector<StudySection>& sections, const PolarSettings& settings)
{
    // Must come before the rows are cleared, since cancel() takes the job ids from them. Results
    // of the old jobs that arrive later find no row and are dropped.
    cancel();
    rows_.clear();
    settings_ = settings;
    for (const StudySection& study : sections) {
        // The ids are matched to the Reynolds numbers by position, so submit() must return them in
        // that order and no more of them than there are numbers. The rows exist only after it
        // returns, so a signal sent from within it would find none.
        const QList<int> ids = engine_.submit(study.section, settings);
        for (qsizetype i = 0; i < ids.size(); ++i) {
            StudyRow row;
            row.jobId = ids[i];
            row.section = study.section.label;
            row.colour = study.colour;
            row.onShow = study.onShow;
            row.reynolds = settings.reynoldsNumbers[std::size_t(i)];
            // Every second Reynolds number of a section is dashed, which tells neighbouring curves
            // of one colour apart.
            row.dashed = i % 2 == 1;
            rows_.push_back(std::move(row));
        }
    }
    emit rowsChanged();
}

void PolarStudy::cancel()
{
    for (const StudyRow& row : rows_) {
        // This only asks the engine; the row itself turns Done when jobFinished() arrives, and
        // until then counts as unfinished.
        if (row.state != StudyRow::State::Done)
            engine_.cancel(row.jobId);
    }
}

int PolarStudy::unfinishedCount() const
{
    return int(std::count_if(rows_.begin(), rows_.end(),
                             [](const StudyRow& row) { return row.state != StudyRow::State::Done; }));
}

QString PolarStudy::progressText() const
{
    if (rows_.empty())
        return tr("Nothing run yet");
    const int left = unfinishedCount();
    if (left == 0) {
        const auto failed = std::count_if(rows_.begin(), rows_.end(), [](const StudyRow& row) {
            // Partial and cancelled rows count here too, not just failed ones.
            return row.result && row.result->status != PolarResult::Status::Complete;
        });
        return failed == 0
            ? tr("%1 polars done").arg(rows_.size())
            : tr("%1 polars done, %2 incomplete or failed (see the table)").arg(rows_.size()).arg(failed);
    }
    QStringList running;
    for (const StudyRow& row : rows_) {
        if (row.state == StudyRow::State::Running)
            running << row.label();
    }
    const QString counted = tr("%1 of %2 polars left").arg(left).arg(rows_.size());
    // Both texts go into one arg() call, so a "%2" inside a section's label is not taken for a
    // placeholder.
    return running.isEmpty() ? tr("Waiting · %1").arg(counted)
                             : tr("Running %1 · %2").arg(running.join(QStringLiteral(", ")), counted);
}

std::vector<PolarSeries> PolarStudy::series() const
{
    std::vector<PolarSeries> all;
    for (const StudyRow& row : rows_) {
        // Partial polars are included, as the test asks only for a polar and not for a complete
        // one.
        if (!row.result || !row.result->polar)
            continue;
        all.push_back(
            {row.section, row.reynolds, row.colour, row.onShow, row.dashed, *row.result->polar, row.result->pressures});
    }
    return all;
}

StudyRow* PolarStudy::rowOf(int jobId)
{
    // The returned pointer lies inside rows_ and is valid only until the next run().
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [jobId](const StudyRow& row) { return row.jobId == jobId; });
    return found == rows_.end() ? nullptr : &*found;
}

void PolarStudy::jobStarted(int jobId)
{
    if (StudyRow* row = rowOf(jobId)) {
        row->state = StudyRow::State::Running;
        emit rowsChanged();
    }
}

void PolarStudy::jobFinished(const PolarResult& result)
{
    if (StudyRow* row = rowOf(result.jobId)) {
        row->state = StudyRow::State::Done;
        row->result = result;
        // Emitted last, because a listener may call run(), which clears the rows and leaves the
        // pointer dangling.
        emit rowsChanged();
    }
}
