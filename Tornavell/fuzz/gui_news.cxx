// A news feed, as any server may send it: the bytes go to the feed reader
// of the start page. Its user and its site are private to the run: the
// site is a closed port on the loopback interface, so the pictures the
// feed names are never fetched from anywhere.

#include <TornavellGui_LatestNewsModel.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include <TornavellLib_Application.hxx>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize (int* theArgc, char*** theArgv)
{
    static QTemporaryDir THE_HOME;
    ::setenv ("HOME", THE_HOME.path().toUtf8().constData(), 1);
    ::setenv ("XDG_CONFIG_HOME", (THE_HOME.path() + QStringLiteral ("/.config")).toUtf8().constData(), 1);
    ::setenv ("XDG_DATA_HOME", (THE_HOME.path() + QStringLiteral ("/.local/share")).toUtf8().constData(), 1);
    ::setenv ("no_proxy", "127.0.0.1,localhost", 1);
    ::unsetenv ("http_proxy");
    ::unsetenv ("https_proxy");
    // Never destroyed: at exit its clean-up would delete the network's
    // configuration manager on the bearer thread while that thread ends.
    new QCoreApplication (*theArgc, *theArgv);
    velto::TornavellLib_Application::Instance();
    QTcpServer aServer;
    aServer.listen (QHostAddress::LocalHost, 0);
    const quint16 aPort = aServer.serverPort();
    aServer.close();
    const std::shared_ptr<QSettings> aSettings = velto::TornavellLib_Application::PrivateSettings (true);
    aSettings->setValue (QStringLiteral ("common/siteurl"), QStringLiteral ("http://127.0.0.1:%1").arg (aPort));
    aSettings->sync();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    velto::TornavellGui_LatestNewsModel::theLastSortCount = 0;
    velto::TornavellGui_LatestNewsModel aModel;
    aModel.UpdateModelUsingXmlData (QByteArray (reinterpret_cast<const char*> (theData), static_cast<int> (theSize)));
    for (int aRow = 0; aRow < aModel.rowCount(); ++aRow) {
        for (int aRole = velto::TornavellGui_LatestNewsModel::TitleRole; aRole <= velto::TornavellGui_LatestNewsModel::PinnedRole;
             ++aRole) {
            (void) aModel.data (aModel.index (aRow), aRole);
        }
    }
    if (aModel.Items().size() > velto::TornavellGui_LatestNewsModel::THE_MAX_ITEMS_PER_FEED) {
        std::abort(); // more items than one feed may give
    }
    QCoreApplication::processEvents();
    return 0;
}
