#include "import/ui/importflow.h"

#include "base/prompts.h"
#include "import/importtexts.h"
#include "import/libraryimport.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <limits>
#include <memory>
#include <optional>

namespace {

// An import that is done within this time shows no progress dialog; until
// then the window paints but takes no input, so nothing else starts meanwhile.
constexpr int kProgressDelayMs = 400;

// Answers collisions, asking until the user says to do the same for the rest.
class CollisionAsker {
public:
    explicit CollisionAsker(Prompts& prompts) : prompts_(prompts) {}

    CollisionChoice ask(const QString& fileName, const QString& freeName, bool moreToCome)
    {
        if (standing_)
            return *standing_;
        const CollisionAnswer answer = prompts_.askCollision(fileName, freeName, moreToCome);
        if (answer.forAll)
            standing_ = answer.choice;
        return answer.choice;
    }

private:
    Prompts& prompts_;
    std::optional<CollisionChoice> standing_;
};

// One import: the files are taken on a worker thread while this object, on
// the window's thread, keeps the events going, asks the collision questions
// the worker hands over and shows the progress.
class ImportRun : public QObject {
public:
    ImportRun(const QStringList& sources, const NativePath& folder, Prompts& prompts, QWidget* parent)
        : sources_(sources), folder_(folder), asker_(prompts), parent_(parent)
    {
    }

    std::vector<ImportOutcome> run()
    {
        const std::unique_ptr<QThread> worker(QThread::create([this] { work(); }));
        QEventLoop loop;
        connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        QTimer delay;
        delay.setSingleShot(true);
        connect(&delay, &QTimer::timeout, &loop, &QEventLoop::quit);
        delay.start(kProgressDelayMs);
        worker->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!worker->isFinished()) {
            showProgress();
            loop.exec();
        }
        worker->wait();
        progress_.reset();
        if (failure_)
            std::rethrow_exception(failure_);
        return std::move(outcomes_);
    }

    bool cancelled() const { return cancel_.load(); }

private:
    // On the worker thread.
    void work()
    {
        try {
            const auto resolve = [this](const QString& fileName, const QString& freeName) {
                return askOnWindowThread(fileName, freeName);
            };
            const auto progressed = [this](const ImportOutcome&, qsizetype done, qsizetype) {
                done_ = done;
                QMetaObject::invokeMethod(this, [this] { showDone(); }, Qt::QueuedConnection);
            };
            outcomes_ = importFiles(sources_, folder_, resolve, progressed, &cancel_);
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    // Called on the worker thread; waits for the answer from the window's.
    CollisionChoice askOnWindowThread(const QString& fileName, const QString& freeName)
    {
        CollisionChoice choice = CollisionChoice::Skip;
        QMetaObject::invokeMethod(
            this,
            [&] {
                try {
                    choice = asker_.ask(fileName, freeName, done_.load() + 1 < sources_.size());
                } catch (...) {
                    // A question that failed ends the import; the failure is
                    // reported once the worker has stopped.
                    failure_ = std::current_exception();
                    cancel_ = true;
                }
            },
            Qt::BlockingQueuedConnection);
        return choice;
    }

    void showProgress()
    {
        progress_ = std::make_unique<QProgressDialog>(::ImportTexts::tr("Adding sections…"),
                                                      ::ImportTexts::tr("Cancel"), 0, int(sources_.size()), parent_);
        progress_->setWindowTitle(::ImportTexts::tr("Add sections"));
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setAutoReset(false);
        progress_->setAutoClose(false);
        progress_->setMinimumDuration(std::numeric_limits<int>::max()); // shown here, not by its own timer
        connect(progress_.get(), &QProgressDialog::canceled, this, [this] { cancel_ = true; });
        showDone();
        progress_->show();
    }

    void showDone()
    {
        if (progress_)
            progress_->setValue(int(done_.load()));
    }

    const QStringList& sources_;
    const NativePath& folder_;
    CollisionAsker asker_;
    QWidget* parent_;
    std::unique_ptr<QProgressDialog> progress_;
    std::atomic<bool> cancel_ = false;
    std::atomic<qsizetype> done_ = 0;
    std::vector<ImportOutcome> outcomes_;
    std::exception_ptr failure_;
};

void report(Prompts& prompts, const ImportTally& tally, qsizetype taken, qsizetype fileCount)
{
    if (taken < fileCount)
        prompts.showImportReport(::ImportTexts::tr("%1 Cancelled: %2 of %3 files were not read.")
                                     .arg(tally.summary())
                                     .arg(fileCount - taken)
                                     .arg(fileCount),
                                 tally.refused());
    else if (fileCount > 1)
        prompts.showImportReport(tally.summary(), tally.refused());
    else if (tally.refusedCount() > 0)
        prompts.showImportReport(::ImportTexts::tr("The file was not added."), tally.refused());
}

} // namespace

QString importSections(const QStringList& files, const NativePath& normalDir, Prompts& prompts, QWidget* parent)
{
    const QStringList sources = importSourceFiles(files);
    if (sources.isEmpty()) {
        if (!files.isEmpty())
            prompts.showImportReport(::ImportTexts::tr("There are no files to add."), {});
        return {};
    }
    ImportRun run(sources, normalDir, prompts, parent);
    ImportTally tally;
    const std::vector<ImportOutcome> outcomes = run.run();
    for (const ImportOutcome& outcome : outcomes)
        tally.add(outcome);
    report(prompts, tally, qsizetype(outcomes.size()), sources.size());
    return tally.firstWritten();
}
