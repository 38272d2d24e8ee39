/*
 * Runs the two print commands. Each command gathers what it prints, runs its dialogs, hands the
 * chosen printer's canvas to the drawing functions of pagelayout.h, and then ends the job through
 * finish, which reports a failed job. A question or dialog that is cancelled returns before
 * anything is drawn, so finish is never reached without a canvas.
 */
#include "reports/printcommands.h"
#include "app/globals.h"
#include "platform/printing.h"
#include "platform/seams.h"
#include "reports/pagelayout.h"

#include <algorithm>

namespace reports {

namespace {

// Ends the job; a job that failed is reported.
void finish(platform::PageCanvas &canvas, const QString &what)
{
    // Filled by canvas.finish only when the job fails; its text goes between the brackets of the
    // message, such as "The word list could not be printed.\r\r(...)".
    QString error;
    if (!canvas.finish(&error))
        platform::msgBox(QStringLiteral("The %1 could not be printed.\r\r(").arg(what) + error
                         + QStringLiteral(")"));
}

} // namespace

void printErrorList()
{
    // The moment of printing is the moment the button was pressed.
    const PrintSettings settings = sessionPrintSettings(platform::clock().now());
    const ErrorList list = sessionErrorList();
    std::unique_ptr<platform::PageCanvas> canvas = platform::printing().printerDialog(nullptr);
    if (!canvas)
        return;
    drawErrorList(*canvas, settings, list);
    finish(*canvas, QStringLiteral("error list"));
}

void printWordList()
{
    using namespace globals;
    // intNumberOfWords holds the last index of the selection, so one is added to get the count: 29
    // gives 30 words. An empty selection (-1) gives 0, and anything lower is held at 0.
    const qint64 count = std::max<qint64>(intNumberOfWords + 1, 0);
    if (platform::messages().cautionQuestion(QStringLiteral("This will print out the ")
                                                 + QString::number(count)
                                                 + QStringLiteral(" words currently selected. "
                                                                  "Should I continue?"),
                                             QString())
        != platform::Answer::Action)
        return;
    // The moment of printing is taken after the user agrees, before the page set-up dialog opens.
    const PrintSettings settings = sessionPrintSettings(platform::clock().now());
    const std::optional<platform::PageSetup> setup = platform::printing().pageSetupDialog();
    if (!setup)
        return;
    std::unique_ptr<platform::PageCanvas> canvas = platform::printing().printerDialog(&*setup);
    if (!canvas)
        return;
    // No more sequence numbers are taken than arrRandom holds: a count of 50 with 30 entries
    // prints 30 words.
    const QList<qint64> sequences = arrRandom.first(std::min<qint64>(count, arrRandom.size()));
    QString dbError;
    // A failed read still falls through to finish, so the job is ended with whatever was drawn
    // before the failure.
    if (!drawWordList(*canvas, settings, db, sequences, &dbError))
        platform::msgBox(QStringLiteral("DB Error: ") + dbError);
    finish(*canvas, QStringLiteral("word list"));
}

} // namespace reports
