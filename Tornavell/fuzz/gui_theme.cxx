// A theme file, as a user may edit it: the bytes become the INI file the
// theme reads; any text must leave the theme whole.

#include <TornavellGui_Theme.hxx>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize (int* theArgc, char*** theArgv)
{
    static QCoreApplication THE_APP (*theArgc, *theArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    static QTemporaryDir THE_DIR;
    const QString        aPath = THE_DIR.path() + QStringLiteral ("/theme.ini");
    {
        QFile aFile (aPath);
        if (!aFile.open (QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        aFile.write (reinterpret_cast<const char*> (theData), static_cast<qint64> (theSize));
    }
    velto::TornavellGui_Theme aTheme;
    aTheme.loadTheme (QUrl::fromLocalFile (aPath));
    (void) aTheme.logo (static_cast<int> (theSize));
    return 0;
}
