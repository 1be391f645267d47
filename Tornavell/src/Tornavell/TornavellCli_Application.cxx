#include <TornavellCli_Application.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_LoggerAppender.hxx>
#include <Base_LoggerAppenderImpl.hxx>
#include <Base_LoggerEvent.hxx>
#include <Base_LoggerLayout.hxx>
#include <Base_UTF16String.hxx>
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
#include <mutex>
#include <string>
#include <vector>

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

//! The level of an event as one digit, then its message: no time or thread.
class TornavellCli_Application_MessageLayout : public internal::Base_LoggerLayout
{
public:
    void Format (Base_UTF16String::StringType& theLine, const internal::Base_LoggerEvent& theEvent) const override
    {
        theLine.assign (1, static_cast<Base_UTF16String::CharType> ('0' + static_cast<int> (theEvent.Level())));
        theLine += theEvent.Message();
    }
};

//! Keeps the messages of WARNING and above logged while it lives, so that
//! a failed import or export can say why on standard error: its ERROR and
//! FATAL messages, or its warnings when it logged no error. The logger's
//! threshold is lowered to WARNING meanwhile when it stands above.
class TornavellCli_Application_Reasons : public Base_LoggerAppender
{
public:
    TornavellCli_Application_Reasons()
        : myLogger (Base_Logger::GlobalInstance()), myPrevious (myLogger.GetLevel())
    {
        const auto anImpl = std::make_shared<internal::Base_LoggerAppenderImpl> (this);
        anImpl->SetLayout (std::make_shared<TornavellCli_Application_MessageLayout>());
        Construct (anImpl);
        if (myPrevious > Base_Logger::WARNING) {
            myLogger.SetLevel (Base_Logger::WARNING);
        }
        myLogger.Register (*this, Base_Logger::WARNING, Base_Logger::FATAL);
    }

    ~TornavellCli_Application_Reasons() override
    {
        myLogger.Unregister (*this);
        myLogger.SetLevel (myPrevious);
    }

    void Append (const unsigned short* theLine) override
    {
        const std::string aText = Base_UTF16String (theLine).ToUTF8().Data();
        if (aText.empty()) {
            return;
        }
        const std::string           aLine = aText.substr (1);
        std::lock_guard<std::mutex> aLock (myMutex);
        std::vector<std::string>&   aList = aText[0] - '0' >= Base_Logger::ERROR ? myErrors : myWarnings;
        // The same reason from several threads or bodies is told once.
        bool isNew = true;
        for (const std::string& aKnown : aList) {
            isNew = isNew && aKnown != aLine;
        }
        if (isNew && aList.size() < 20) {
            aList.push_back (aLine);
        }
    }

    //! Writes the kept errors, or the warnings when there is no error, one
    //! per line.
    void Print (std::ostream& theStream)
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        for (const std::string& aLine : myErrors.empty() ? myWarnings : myErrors) {
            theStream << "  " << aLine << std::endl;
        }
        if (myErrors.empty() && myWarnings.empty()) {
            theStream << "  no reason was given" << std::endl;
        }
    }

private:
    Base_Logger&             myLogger;
    Base_Logger::Level       myPrevious;
    std::mutex               myMutex;
    std::vector<std::string> myErrors;
    std::vector<std::string> myWarnings;
};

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
            TornavellCli_Application_Reasons aReasons;
            if (!(isImport ? theDocument.Import (anArg) : theDocument.Export (anArg))) {
                std::cout << std::endl
                          << (isImport ? "ERROR: Failed to import " : "ERROR: Failed to export ")
                          << TornavellCli_Application_Utf8 (anArg) << ". Exiting" << std::endl;
                std::cerr << (isImport ? "Reading " : "Writing ") << TornavellCli_Application_Utf8 (anArg) << " failed:" << std::endl;
                aReasons.Print (std::cerr);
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
