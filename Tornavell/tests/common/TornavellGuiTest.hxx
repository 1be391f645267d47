#ifndef _TornavellGuiTest_HeaderFile
#define _TornavellGuiTest_HeaderFile

// Helpers of the desktop program's tests: waiting with events, a fresh
// user's files, the test plug-ins in the plug-in cache, and a small HTTP
// server on the loopback interface (optionally over TLS).

#include <TornavellGui_TreeViewBodyItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellTest.hxx>

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <memory>

namespace TornavellGuiTest {

//! Processes events until the condition holds or the time is out.
inline bool WaitFor (const std::function<bool()>& theDone, int theMs = 20000)
{
    QElapsedTimer aTimer;
    aTimer.start();
    while (!theDone()) {
        if (aTimer.elapsed() > theMs) {
            return false;
        }
        QTest::qWait (5);
    }
    return true;
}

//! The shared IFC house with a bed added whose two faces cannot be
//! converted (their bounds lie off any plane; the file's own faces all
//! convert), written into theFolder under the house's name; empty when the
//! shared file is not there or cannot be copied. With theIsSecondBed, a
//! second bed of that name is added after it, of two faces of which one
//! cannot be converted. The house has a bed of that name of its own.
inline QString HouseWithUnconvertibleBed (const QString& theFolder, bool theIsSecondBed = false)
{
    QFile aSource (TornavellTest::DataPath (QStringLiteral ("ifc/AC14-FZK-Haus.ifc")));
    if (!aSource.open (QIODevice::ReadOnly)) {
        return QString();
    }
    QByteArray aText = aSource.readAll();
    const int  anEnd = aText.lastIndexOf ("ENDSEC;");
    if (anEnd <= 0) {
        return QString();
    }
    aText.insert (anEnd, QByteArrayLiteral (
        "#900001=IFCCARTESIANPOINT((0.,0.,0.));\n#900002=IFCCARTESIANPOINT((1.,0.,0.));\n"
        "#900003=IFCCARTESIANPOINT((1.,1.,0.));\n#900004=IFCCARTESIANPOINT((0.,1.,0.5));\n"
        "#900005=IFCPOLYLOOP((#900001,#900003,#900002,#900004));\n#900006=IFCFACEOUTERBOUND(#900005,.T.);\n"
        "#900007=IFCFACE((#900006));\n#900008=IFCPOLYLOOP((#900001,#900002,#900003));\n"
        "#900009=IFCFACEOUTERBOUND(#900008,.T.);\n#900010=IFCFACE((#900009));\n"
        "#900019=IFCPOLYLOOP((#900002,#900003,#900001,#900004));\n#900020=IFCFACEOUTERBOUND(#900019,.T.);\n"
        "#900021=IFCFACE((#900020));\n#900011=IFCCONNECTEDFACESET((#900010,#900007,#900021));\n"
        "#900012=IFCFACEBASEDSURFACEMODEL((#900011));\n#900013=IFCSHAPEREPRESENTATION(#51,'Body','SurfaceModel',(#900012));\n"
        "#900014=IFCPRODUCTDEFINITIONSHAPE($,$,(#900013));\n#900015=IFCAXIS2PLACEMENT3D(#900001,$,$);\n"
        "#900016=IFCLOCALPLACEMENT($,#900015);\n"
        "#900017=IFCBUILDINGELEMENTPROXY('2hjUgGeBz2JuyyJFQDPuJ8',#13,'Doppelbett',$,$,#900016,#900014,$,$);\n"
        "#900018=IFCRELCONTAINEDINSPATIALSTRUCTURE('3hjUgGeBz2JuyyJFQDPuJ8',#13,$,$,(#900017),#596);\n"));
    if (theIsSecondBed) {
        const int anAt = aText.lastIndexOf ("ENDSEC;");
        aText.insert (anAt, QByteArrayLiteral (
            "#900105=IFCPOLYLOOP((#900001,#900003,#900002,#900004));\n#900106=IFCFACEOUTERBOUND(#900105,.T.);\n"
            "#900107=IFCFACE((#900106));\n#900108=IFCPOLYLOOP((#900001,#900002,#900003));\n"
            "#900109=IFCFACEOUTERBOUND(#900108,.T.);\n#900110=IFCFACE((#900109));\n#900111=IFCCONNECTEDFACESET((#900110,#900107));\n"
            "#900112=IFCFACEBASEDSURFACEMODEL((#900111));\n#900113=IFCSHAPEREPRESENTATION(#51,'Body','SurfaceModel',(#900112));\n"
            "#900114=IFCPRODUCTDEFINITIONSHAPE($,$,(#900113));\n#900116=IFCLOCALPLACEMENT($,#900015);\n"
            "#900117=IFCBUILDINGELEMENTPROXY('2hjUgGeBz2JuyyJFQDPuJ9',#13,'Doppelbett',$,$,#900116,#900114,$,$);\n"
            "#900118=IFCRELCONTAINEDINSPATIALSTRUCTURE('3hjUgGeBz2JuyyJFQDPuJ9',#13,$,$,(#900117),#596);\n"));
    }
    QDir().mkpath (theFolder);
    QFile aCopy (theFolder + QStringLiteral ("/AC14-FZK-Haus.ifc"));
    if (!aCopy.open (QIODevice::WriteOnly | QIODevice::Truncate) || aCopy.write (aText) != aText.size()) {
        return QString();
    }
    return aCopy.fileName();
}

//! The closed-port site the test main configured.
inline QString ClosedSite()
{
    return QString::fromUtf8 (qgetenv ("VELTO_GUI_TEST_SITE"));
}

inline QString PrivateFile()
{
    return velto::TornavellLib_Application::PrivateSettings (true)->fileName();
}
inline QString PublicFile()
{
    return velto::TornavellLib_Application::PublicSettings (true)->fileName();
}
inline QString CommonFile()
{
    const QString anApp = QCoreApplication::applicationName();
    return QSettings (QSettings::IniFormat, QSettings::UserScope, anApp, anApp).fileName();
}

//! A fresh user: no settings files (but the closed-port site), an empty
//! data folder.
inline void ResetUser (const QString& theSite = ClosedSite())
{
    QFile::remove (PrivateFile());
    QFile::remove (PublicFile());
    QFile::remove (CommonFile());
    const QString aData = QStandardPaths::writableLocation (QStandardPaths::GenericDataLocation);
    QDir (aData + QLatin1Char ('/') + QCoreApplication::applicationName()).removeRecursively();
    QSettings aSettings (PrivateFile(), QSettings::IniFormat);
    aSettings.setValue (QStringLiteral ("common/siteurl"), theSite);
}

//! Sets a private setting at once.
inline void SetPrivate (const QString& theKey, const QVariant& theValue)
{
    QSettings aSettings (PrivateFile(), QSettings::IniFormat);
    aSettings.setValue (theKey, theValue);
}

//! The test plug-ins of the test program tree, loaded into the process-wide
//! cache once.
inline void LoadTestPlugins()
{
    static bool THE_IS_LOADED = false;
    if (!THE_IS_LOADED) {
        THE_IS_LOADED = true;
        velto::TornavellLib_PluginCache::DefaultCache()->LookupPlugins (
            TornavellTest::PluginsDir(), velto::TornavellLib_Application::Instance()->ListOfPublicSettings(), true);
    }
}

//! The STEP importer plug-in of the test plug-ins; null when it is missing.
inline std::shared_ptr<velto::TornavellLib_Importer> StepImporter()
{
    LoadTestPlugins();
    return std::dynamic_pointer_cast<velto::TornavellLib_Importer> (velto::TornavellLib_PluginCache::DefaultCache()->PluginObject (
        QUuid (QStringLiteral ("ac61d53b-18dc-467b-b3d0-1f91f0d955ff")),
        velto::TornavellLib_Application::Instance()->ListOfPublicSettings(), true));
}

//! A plug-in object of the test plug-ins by its id; null when it is missing.
template <typename T>
std::shared_ptr<T> PluginObject (const char* theId)
{
    LoadTestPlugins();
    return std::dynamic_pointer_cast<T> (velto::TornavellLib_PluginCache::DefaultCache()->PluginObject (
        QUuid (QString::fromLatin1 (theId)), velto::TornavellLib_Application::Instance()->ListOfPublicSettings(), true));
}

//! The body items below an item, in tree order.
inline std::vector<velto::TornavellGui_TreeViewBodyItem*> BodiesOf (velto::UZBase_TreeViewModelItem* theItem)
{
    std::vector<velto::TornavellGui_TreeViewBodyItem*> aBodies;
    velto::TornavellGui_TreeViewModelHelper::ForEachShapeItem (theItem, [&aBodies] (velto::TornavellGui_TreeViewShapeItem* theShape) {
        if (auto* aBody = qobject_cast<velto::TornavellGui_TreeViewBodyItem*> (theShape)) {
            aBodies.push_back (aBody);
        }
    });
    return aBodies;
}

//! Keeps the cache's lists of importers, exporters and meshers and gives
//! them back when it goes; records made meanwhile stay but are unlisted.
class CacheScope
{
public:
    CacheScope()
        : myCache (velto::TornavellLib_PluginCache::DefaultCache()),
          myImporters (myCache->myImporters),
          myExporters (myCache->myExporters),
          myMeshers (myCache->myMeshers)
    {}
    ~CacheScope()
    {
        myCache->myImporters = myImporters;
        myCache->myExporters = myExporters;
        myCache->myMeshers   = myMeshers;
    }

    //! A record of an importer or exporter known only to the cache.
    QUuid AddRecord (const QString& theName, const QStringList& thePatterns, bool theIsImporter, bool theHasOptions = true)
    {
        auto aData             = std::make_shared<velto::TornavellLib_PluginCache::TornavellData>();
        aData->myId            = QUuid::createUuid();
        aData->myDisplayName   = theName;
        aData->myFileExtensions = thePatterns;
        aData->myHasOptions    = theHasOptions;
        aData->myPluginId      = QUuid::createUuid();
        myCache->myObjectData.insert (aData->myId, aData);
        (theIsImporter ? myCache->myImporters : myCache->myExporters).append (aData->myId);
        return aData->myId;
    }

    const std::shared_ptr<velto::TornavellLib_PluginCache>& Cache() const { return myCache; }

private:
    std::shared_ptr<velto::TornavellLib_PluginCache> myCache;
    QList<QUuid>                                     myImporters;
    QList<QUuid>                                     myExporters;
    QList<QUuid>                                     myMeshers;
};

//! A small HTTP/1.1 server on 127.0.0.1 (port chosen by the system), for
//! the network tests: a handler answers each request, every request is
//! kept, and the number of requests is bounded.
class HttpServer : public QTcpServer
{
public:
    struct Request
    {
        QByteArray                   myMethod;
        QByteArray                   myPath;
        QMap<QByteArray, QByteArray> myHeaders; //!< names in lower case
        QByteArray                   myBody;
    };
    struct Reply
    {
        int                                     myStatus = 200;
        QList<QPair<QByteArray, QByteArray> >  myHeaders;
        QByteArray                              myBody;
        bool                                    myIsSilent = false; //!< never answer
        qint64                                  myDeclaredLength = -1; //!< Content-Length other than the body's
        bool                                    myIsCloseDelimited = false; //!< no length: the body ends with the connection
    };

    explicit HttpServer (bool theIsTls = false)
        : myIsTls (theIsTls),
          myMaxRequests (200)
    {
        myHandler = [] (const Request&) { return Reply(); };
        QObject::connect (this, &QTcpServer::newConnection, [this]() { Accept(); });
    }

    //! The certificate and key of a TLS server.
    void SetIdentity (const QSslCertificate& theCertificate, const QSslKey& theKey)
    {
        myCertificate = theCertificate;
        myKey         = theKey;
    }

    bool Start() { return listen (QHostAddress::LocalHost, 0); }

    QString Url() const
    {
        return QStringLiteral ("%1://127.0.0.1:%2").arg (myIsTls ? QStringLiteral ("https") : QStringLiteral ("http")).arg (serverPort());
    }

    std::function<Reply (const Request&)> myHandler;
    QList<Request>                        myRequests;
    bool                                  myIsTls;
    int                                   myMaxRequests;

protected:
    void incomingConnection (qintptr theDescriptor) override
    {
        if (!myIsTls) {
            QTcpServer::incomingConnection (theDescriptor);
            return;
        }
        QSslSocket* aSocket = new QSslSocket (this);
        if (!aSocket->setSocketDescriptor (theDescriptor)) {
            delete aSocket;
            return;
        }
        aSocket->setLocalCertificate (myCertificate);
        aSocket->setPrivateKey (myKey);
        aSocket->setPeerVerifyMode (QSslSocket::VerifyNone);
        addPendingConnection (aSocket);
        aSocket->startServerEncryption();
    }

private:
    void Accept()
    {
        while (QTcpSocket* aSocket = nextPendingConnection()) {
            std::shared_ptr<QByteArray> aBuffer = std::make_shared<QByteArray>();
            QObject::connect (aSocket, &QTcpSocket::readyRead, aSocket, [this, aSocket, aBuffer]() { Read (aSocket, *aBuffer); });
            QObject::connect (aSocket, &QTcpSocket::disconnected, aSocket, &QObject::deleteLater);
        }
    }

    void Read (QTcpSocket* theSocket, QByteArray& theBuffer)
    {
        theBuffer += theSocket->readAll();
        for (;;) {
            const int anEnd = theBuffer.indexOf ("\r\n\r\n");
            if (anEnd < 0) {
                return;
            }
            Request aRequest;
            const QList<QByteArray> aLines = theBuffer.left (anEnd).split ('\n');
            const QList<QByteArray> aFirst = aLines.value (0).trimmed().split (' ');
            aRequest.myMethod = aFirst.value (0);
            aRequest.myPath   = aFirst.value (1);
            for (int anIndex = 1; anIndex < aLines.size(); ++anIndex) {
                const int aColon = aLines.at (anIndex).indexOf (':');
                if (aColon > 0) {
                    aRequest.myHeaders.insert (aLines.at (anIndex).left (aColon).trimmed().toLower(),
                                               aLines.at (anIndex).mid (aColon + 1).trimmed());
                }
            }
            const int aLength = aRequest.myHeaders.value ("content-length", "0").toInt();
            if (theBuffer.size() < anEnd + 4 + aLength) {
                return;
            }
            aRequest.myBody = theBuffer.mid (anEnd + 4, aLength);
            theBuffer.remove (0, anEnd + 4 + aLength);
            myRequests.append (aRequest);
            if (myRequests.size() > myMaxRequests) {
                theSocket->abort();
                return;
            }
            const Reply aReply = myHandler (aRequest);
            if (aReply.myIsSilent) {
                continue;
            }
            QByteArray aText = "HTTP/1.1 " + QByteArray::number (aReply.myStatus) + " X\r\n";
            for (const auto& aHeader : aReply.myHeaders) {
                aText += aHeader.first + ": " + aHeader.second + "\r\n";
            }
            const bool isClose = aReply.myIsCloseDelimited
                              || aRequest.myHeaders.value ("connection").toLower() == "close";
            if (!aReply.myIsCloseDelimited) {
                aText += "Content-Length: "
                       + QByteArray::number (aReply.myDeclaredLength >= 0 ? aReply.myDeclaredLength : aReply.myBody.size()) + "\r\n";
            }
            aText += isClose ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
            theSocket->write (aText + aReply.myBody);
            if (isClose) {
                theSocket->disconnectFromHost();
                return;
            }
        }
    }

    QSslCertificate myCertificate;
    QSslKey         myKey;
};

//! A self-signed certificate and key for 127.0.0.1 made with openssl in a
//! folder; false (with the reason) when openssl is missing or fails.
inline bool MakeCertificate (const QString& theFolder, QSslCertificate& theCertificate, QSslKey& theKey, QString& theWhy)
{
    const QString aProgram = QStandardPaths::findExecutable (QStringLiteral ("openssl"));
    if (aProgram.isEmpty()) {
        theWhy = QStringLiteral ("openssl is not installed (scripts/install-deps.sh installs it)");
        return false;
    }
    QProcess aProcess;
    aProcess.start (aProgram, { QStringLiteral ("req"), QStringLiteral ("-x509"), QStringLiteral ("-newkey"), QStringLiteral ("rsa:2048"),
                                QStringLiteral ("-nodes"), QStringLiteral ("-keyout"), theFolder + QStringLiteral ("/key.pem"),
                                QStringLiteral ("-out"), theFolder + QStringLiteral ("/cert.pem"), QStringLiteral ("-days"),
                                QStringLiteral ("2"), QStringLiteral ("-subj"), QStringLiteral ("/CN=127.0.0.1"),
                                QStringLiteral ("-addext"), QStringLiteral ("subjectAltName=IP:127.0.0.1") });
    if (!aProcess.waitForFinished (60000) || aProcess.exitCode() != 0) {
        theWhy = QStringLiteral ("openssl failed: ") + QString::fromLocal8Bit (aProcess.readAllStandardError());
        return false;
    }
    QFile aCert (theFolder + QStringLiteral ("/cert.pem"));
    QFile aKey (theFolder + QStringLiteral ("/key.pem"));
    if (!aCert.open (QIODevice::ReadOnly) || !aKey.open (QIODevice::ReadOnly)) {
        theWhy = QStringLiteral ("openssl wrote no certificate");
        return false;
    }
    theCertificate = QSslCertificate (aCert.readAll(), QSsl::Pem);
    theKey         = QSslKey (aKey.readAll(), QSsl::Rsa, QSsl::Pem);
    return !theCertificate.isNull() && !theKey.isNull();
}

//! Counts the events of one type an object receives while it is installed
//! as the object's event filter.
class EventCounter : public QObject
{
public:
    explicit EventCounter (QEvent::Type theType) : myType (theType) {}

    bool eventFilter (QObject*, QEvent* theEvent) override
    {
        if (theEvent->type() == myType) {
            ++myCount;
        }
        return false;
    }

    QEvent::Type myType;
    int          myCount = 0;
};

//! Answers every message box: keeps its title and text, ticks its check box
//! when asked and presses the given button.
class MessageBoxes
{
public:
    MessageBoxes()
    {
        QObject::connect (&myTimer, &QTimer::timeout, [this]() {
            for (QWidget* aWidget : QApplication::topLevelWidgets()) {
                QMessageBox* aBox = qobject_cast<QMessageBox*> (aWidget);
                if (aBox && aBox->isVisible()) {
                    myTexts.append (aBox->windowTitle() + QStringLiteral (": ") + aBox->text());
                    if (QCheckBox* aCheck = aBox->findChild<QCheckBox*>()) {
                        aCheck->setChecked (myIsTicking);
                    }
                    aBox->done (myButton);
                }
            }
        });
        myTimer.start (5);
    }

    QStringList myTexts;
    int         myButton    = QMessageBox::Close;
    bool        myIsTicking = false;

private:
    QTimer myTimer;
};

} // namespace TornavellGuiTest

#endif
