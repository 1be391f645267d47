/*
 * Runs a job's DoRun() inside a wrapper that logs start and end, turns a thrown exception into a
 * log line and an analytics report, and sends the elapsed time. The document pointer leads both to
 * the analytics and to the receiver of the result event, and a task without a document still runs.
 * Cancelling only marks the progress status, which the job has to look at itself.
 */
#include <TornavellGui_RunnableTask.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_GoogleAnalytics.hxx>

#include <Base_Logger.hxx>
#include <TornavellBase_Analytics.hxx>

#include <Standard_Failure.hxx>

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <exception>

namespace velto {

// The name is copied through iterators because NameType uses another allocator than std::string,
// so the two types do not convert.
TornavellGui_RunnableTask::TornavellGui_RunnableTask (TornavellGui_Document* theDocument, const std::string& theName)
    : myDocument (theDocument),
      myName (theName.begin(), theName.end())
{}

TornavellGui_RunnableTask::~TornavellGui_RunnableTask() = default;

TornavellBase_Analytics* TornavellGui_RunnableTask::Analytics() const
{
    TornavellGui_Application* anApp = myDocument ? myDocument->Application() : nullptr;
    return anApp ? anApp->Analytics() : nullptr;
}

void TornavellGui_RunnableTask::Post (QEvent* theEvent) const
{
    // The caller gives up the event in both cases: with no document there is no receiver, so it is
    // deleted here instead of leaking.
    if (myDocument) {
        QCoreApplication::postEvent (myDocument, theEvent, Qt::NormalEventPriority);
    } else {
        delete theEvent;
    }
}

void TornavellGui_RunnableTask::Cancel()
{
    myProgressStatus.Cancel();
}

bool TornavellGui_RunnableTask::WasCanceled() const
{
    return myProgressStatus.WasCanceled();
}

void TornavellGui_RunnableTask::Run()
{
    VELTO_LOG_DEBUG (myName << " started");
    const auto               aStart     = std::chrono::system_clock::now();
    TornavellBase_Analytics* anAnalytics = Analytics();
    const QString            aName       = QString::fromUtf8 (myName.data(), static_cast<int> (myName.size()));
    try {
        DoRun();
    } catch (const std::exception& theException) {
        VELTO_LOG_ERROR (myName << " exception [" << theException.what() << "]");
        if (anAnalytics) {
            anAnalytics->sendException (aName + QLatin1Char (' ') + TornavellBase_Analytics::formatException (theException),
                                        false);
        }
    } catch (const Standard_Failure& theFailure) {
        VELTO_LOG_ERROR (myName << " failure [" << theFailure.GetMessageString() << "]");
        if (anAnalytics) {
            anAnalytics->sendException (aName + QLatin1Char (' ') + TornavellBase_Analytics::formatException (theFailure),
                                        false);
        }
    } catch (...) {
        VELTO_LOG_ERROR (myName << " exeption [unknown]");
        if (anAnalytics) {
            anAnalytics->sendException (aName + QStringLiteral (" [Unknown] exception"), false);
        }
    }
    const long long anElapsed =
        std::chrono::duration_cast<std::chrono::milliseconds> (std::chrono::system_clock::now() - aStart).count();
    // Reached after a caught exception too, so a failed job is timed as well. myLabel is read only
    // now, so a label set by DoRun() is the one sent.
    if (anAnalytics) {
        anAnalytics->sendTime (aName, QStringLiteral ("time"), anElapsed, myLabel);
    }
    VELTO_LOG_DEBUG (myName << " finished [" << anElapsed << " ms]");
}

} // namespace velto
