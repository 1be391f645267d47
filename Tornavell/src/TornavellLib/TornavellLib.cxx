#include <TornavellLib.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <OSD.hxx>

#include <cstdlib>
#include <cstring>

namespace velto {
namespace TornavellLib {

namespace {

//! Changes the environment only where it differs: a second start-up in one
//! process (the tests make several) then leaves it alone while other
//! threads read it.
void TornavellLib_SetEnv (const char* theName, const char* theValue)
{
    const char* aCurrent = std::getenv (theName);
    if (!aCurrent || std::strcmp (aCurrent, theValue) != 0) {
        ::setenv (theName, theValue, 1);
    }
}

} // namespace

void InitEnvironment (const char* theRoot)
{
    OSD::SetSignal (Standard_False);
    TornavellLib_SetEnv ("CSF_EXCEPTION_PROMPT", "0");
    TornavellLib_SetEnv ("CSF_LANGUAGE", "us");
    if (theRoot) {
        TornavellLib_SetEnv ("CASROOT", theRoot);
        return;
    }
    const QString aRoot = InstallationRoot (QCoreApplication::applicationDirPath());
    if (!aRoot.isEmpty()) {
        TornavellLib_SetEnv ("CASROOT", QFile::encodeName (aRoot).constData());
    }
}

QString InstallationRoot (const QString& theApplicationFolder)
{
    if (QFileInfo::exists (theApplicationFolder + QStringLiteral ("/plugins"))
        || QFileInfo::exists (theApplicationFolder + QStringLiteral ("/../plugins"))) {
        return QDir::cleanPath (QFileInfo (theApplicationFolder + QStringLiteral ("/..")).absoluteFilePath());
    }
    return QString();
}

QString PluginsDirPath (const QString& theApplicationFolder, bool theDevelopmentTree)
{
    const QString anOwn = theApplicationFolder + QStringLiteral ("/plugins");
    if (QFileInfo (anOwn).isDir()) {
        return anOwn;
    }
    const QString aBeside = theApplicationFolder + QStringLiteral ("/../plugins");
    if (QFileInfo (aBeside).isDir()) {
        return QDir::cleanPath (QFileInfo (aBeside).absoluteFilePath());
    }
    if (!theDevelopmentTree) {
        return anOwn;
    }
    // A development tree keeps the plug-ins beside the libraries: every
    // replacement runs over the whole path.
    QString aPath = anOwn;
    aPath.replace (QStringLiteral ("TestLib"), QStringLiteral ("Tornavell"));
    aPath.replace (QStringLiteral ("/plugins"), QStringLiteral ("/"));
    aPath.replace (QStringLiteral ("/bin"), QStringLiteral ("/lib"));
    return aPath;
}

} // namespace TornavellLib
} // namespace velto
