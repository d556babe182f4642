#include "support/windowfixture.h"

#include "app/mainform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QListWidget>
#include <QSignalBlocker>

WindowFixture::WindowFixture(const QString& programDir, QSize plotSize)
    : form_(std::make_unique<TMainForm>(programDir, std::make_unique<SilentPrompts>(&counts_)))
{
    form_->show();
    QCoreApplication::processEvents();
    // The panel's size follows the window's; grow the window by what is missing.
    for (int attempt = 0; attempt < 3 && plotAreaSize() != plotSize; ++attempt) {
        form_->resize(form_->size() + (plotSize - plotAreaSize()));
        QCoreApplication::processEvents();
    }
}

WindowFixture::~WindowFixture() = default;

QSize WindowFixture::plotAreaSize() const
{
    return form_->Panel3->contentsRect().size();
}

bool WindowFixture::selectNormal(const QString& fileName)
{
    const QList<QListWidgetItem*> found = form_->ListBox2->findItems(fileName, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    const int row = form_->ListBox2->row(found.front());
    const QSignalBlocker blockNames(form_->ListBox1);
    const QSignalBlocker blockFiles(form_->ListBox2);
    form_->ListBox1->setCurrentRow(row);
    form_->ListBox2->setCurrentRow(row);
    return true;
}
