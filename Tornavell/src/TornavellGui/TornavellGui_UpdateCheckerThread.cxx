/*
 * Builds the network manager and the checker inside run(), so that they and the checker's timer
 * belong to the new thread, and serves them with its event loop until the thread is told to quit.
 */
#include <TornavellGui_UpdateCheckerThread.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_NetworkProxyFactory.hxx>
#include <TornavellGui_SiteSettings.hxx>
#include <TornavellGui_UpdateChecker.hxx>

#include <QNetworkAccessManager>

namespace velto {

TornavellGui_UpdateCheckerThread::TornavellGui_UpdateCheckerThread (QObject* theApplication)
    : QThread (theApplication),
      myChecker (nullptr)
{}

TornavellGui_UpdateCheckerThread::~TornavellGui_UpdateCheckerThread()
{
    delete myChecker;
}

void TornavellGui_UpdateCheckerThread::run()
{
    QNetworkAccessManager* aManager = new QNetworkAccessManager();
    aManager->setProxyFactory (new TornavellGui_NetworkProxyFactory());
    delete myChecker;
    // Without a parent, as a QObject cannot be the child of an object living in another thread;
    // run() deletes it instead.
    myChecker = new TornavellGui_UpdateChecker (
        nullptr, QUrl (TornavellGui_SiteSettings::SiteUrl() + QStringLiteral ("/download/version_info.xml")), aManager,
        600, 10);
    if (TornavellGui_Application* anApp = qobject_cast<TornavellGui_Application*> (parent())) {
        connect (myChecker, &TornavellGui_UpdateChecker::ReleaseFound, anApp,
                 &TornavellGui_Application::ReleaseUpdateAvailable);
        connect (myChecker, &TornavellGui_UpdateChecker::ConnectionError, anApp,
                 &TornavellGui_Application::ReleaseUpdateConnectionError);
    }
    exec();
    // The checker goes first because it holds a plain pointer to the manager, which also owns the
    // proxy factory.
    delete myChecker;
    myChecker = nullptr;
    delete aManager;
}

} // namespace velto
