#include <TornavellCli_Application.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Tornavell_Document.hxx>
#include <TornavellLib.hxx>
#include <TornavellLib_Application.hxx>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <iostream>
#include <memory>

namespace velto {

namespace {

enum TornavellCli_Application_Mode
{
    TornavellCli_Application_None     = 0,
    TornavellCli_Application_Import   = 1,
    TornavellCli_Application_Export   = 2,
    TornavellCli_Application_Settings = 3
};

std::string TornavellCli_Application_Utf8 (const QString& theText)
{
    return theText.toUtf8().toStdString();
}

//! Reads every "-s" file, wherever it stands; false (after the message) when
//! one is missing.
bool TornavellCli_Application_ReadSettingsFiles (const QStringList& theArgs)
{
    TornavellCli_Application_Mode aMode = TornavellCli_Application_None;
    for (int i = 1; i < theArgs.size(); ++i) {
        const QString& anArg = theArgs.at (i);
        if (anArg == QLatin1String ("-s")) {
            aMode = TornavellCli_Application_Settings;
            continue;
        }
        if (aMode != TornavellCli_Application_Settings) {
            continue;
        }
        const QFileInfo anInfo (anArg);
        if (!anInfo.exists() || !anInfo.isFile()) {
            std::cout << std::endl
                      << "ERROR!: Failed to read " << TornavellCli_Application_Utf8 (anArg) << ". Exiting" << std::endl;
            return false;
        }
        auto aSettings = std::make_shared<QSettings> (anArg, QSettings::IniFormat);
        aSettings->setFallbacksEnabled (false);
        TornavellLib_Application::Instance()->ReadPublicSettings (aSettings);
        aMode = TornavellCli_Application_None;
    }
    return true;
}

//! Handles "-i" and "-e" from left to right; returns the exit status.
int TornavellCli_Application_Convert (const QStringList& theArgs, const Document& theDocument)
{
    TornavellCli_Application_Mode aMode = TornavellCli_Application_None;
    for (int i = 1; i < theArgs.size(); ++i) {
        const QString& anArg = theArgs.at (i);
        if (anArg == QLatin1String ("-i")) {
            aMode = TornavellCli_Application_Import;
        } else if (anArg == QLatin1String ("-e")) {
            aMode = TornavellCli_Application_Export;
        } else if (anArg == QLatin1String ("-s")) {
            aMode = TornavellCli_Application_Settings;
        } else if (aMode == TornavellCli_Application_Import || aMode == TornavellCli_Application_Export) {
            const bool isImport = aMode == TornavellCli_Application_Import;
            std::cout << (isImport ? "Importing " : "Exporting ") << TornavellCli_Application_Utf8 (anArg) << "..."
                      << std::flush;
            if (!(isImport ? theDocument.Import (anArg) : theDocument.Export (anArg))) {
                std::cout << std::endl
                          << (isImport ? "ERROR: Failed to import " : "ERROR: Failed to export ")
                          << TornavellCli_Application_Utf8 (anArg) << ". Exiting" << std::endl;
                return 1;
            }
            std::cout << "Done." << std::endl;
        } else if (aMode == TornavellCli_Application_None) {
            std::cout << "ERROR!: Invalid argument " << TornavellCli_Application_Utf8 (anArg) << ". Exiting" << std::endl
                      << "Type " << TornavellCli_Application_Utf8 (theArgs.at (0)) << " -h for help" << std::endl;
            return 1;
        }
    }
    return 0;
}

int TornavellCli_Application_Run (const QStringList& theArgs)
{
    const std::unique_ptr<Document> aDocument (new Document());
    if (theArgs.size() <= 1) {
        return 0;
    }
    if (!TornavellCli_Application_ReadSettingsFiles (theArgs)) {
        return 1;
    }
    try {
        return TornavellCli_Application_Convert (theArgs, *aDocument);
    } catch (const BaseError_UnsupportedVersion& anError) {
        std::cout << std::endl << anError.What().ToUTF8().Data() << std::endl;
        return 100;
    } catch (const BaseError_UnexpectedFormat& anError) {
        std::cout << std::endl << anError.What().ToUTF8().Data() << std::endl;
        return 101;
    } catch (...) {
        std::cout << std::endl << "ERROR: Unhandled exception caught. Continuing" << std::endl;
        return 2;
    }
}

} // namespace

const std::shared_ptr<TornavellCli_Application>& TornavellCli_Application::Instance()
{
    static const std::shared_ptr<TornavellCli_Application> anApplication (new TornavellCli_Application());
    return anApplication;
}

TornavellCli_Application::TornavellCli_Application()
    : myApplication (TornavellLib_Application::Instance())
{}

TornavellCli_Application::~TornavellCli_Application() = default;

} // namespace velto

int TornavellCli_Application_Main (int theArgc, char** theArgv)
{
    using namespace velto;
    int anArgc = theArgc;
    const std::unique_ptr<QCoreApplication> aQtApp (new QCoreApplication (anArgc, theArgv));
    TornavellLib::InitEnvironment (nullptr);
    // The converter only reads the user's settings: it never clears, writes
    // or creates a settings file.
    TornavellLib_Application::SetReadOnlySettings (true);
    TornavellCli_Application::Instance();
    std::cout << "CAD Tornavell 3.7.0 build 11852 (" << QCoreApplication::organizationDomain().toStdString() << ")"
              << std::endl;
    int aStatus = 0;
    {
        const QStringList anArgs = TornavellLib_Application::Arguments();
        aStatus = TornavellCli_Application_Run (anArgs);
    }
    return aStatus;
}
