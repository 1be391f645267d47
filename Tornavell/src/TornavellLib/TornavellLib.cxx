#include <TornavellLib.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <OSD.hxx>

#include <cstdlib>

namespace velto {
namespace TornavellLib {

void InitEnvironment (const char* theRoot)
{
    OSD::SetSignal (Standard_False);
    ::setenv ("CSF_EXCEPTION_PROMPT", "0", 1);
    ::setenv ("CSF_LANGUAGE", "us", 1);
    if (theRoot) {
        ::setenv ("CASROOT", theRoot, 1);
        return;
    }
    const QString aRoot = InstallationRoot (QCoreApplication::applicationDirPath());
    if (!aRoot.isEmpty()) {
        ::setenv ("CASROOT", QFile::encodeName (aRoot).constData(), 1);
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
