#include <TornavellCli_Application.hxx>

#include <TornavellCli_Interrupt.hxx>
#include <TornavellCli_SettingsCheck.hxx>
#include <TornavellCli_Usage.hxx>
#include <BaseError_UnexpectedFormat.hxx>
#include <Base_Exception.hxx>
#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <Base_UTF16String.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Tornavell_Document.hxx>
#include <TornavellLib.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_Reasons.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include <Standard_Failure.hxx>
#include <Standard_Type.hxx>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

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

//! Whether the argument is one of the three options.
bool TornavellCli_Application_IsOption (const QString& theArg)
{
    return theArg == QLatin1String ("-i") || theArg == QLatin1String ("-e") || theArg == QLatin1String ("-s");
}

//! The usage line after a failure that comes from the command itself.
void TornavellCli_Application_TellUsage (const QStringList& theArgs)
{
    std::cerr << "Type " << TornavellCli_Application_Utf8 (theArgs.at (0)) << " -h for help" << std::endl;
}

//! The files the arguments name after "-i" (true) and "-e" (false), in
//! their order.
std::vector<std::pair<QString, bool> > TornavellCli_Application_Files (const QStringList& theArgs)
{
    std::vector<std::pair<QString, bool> > aFiles;
    bool isImport = false, isExport = false;
    for (int i = 1; i < theArgs.size(); ++i) {
        const QString& anArg = theArgs.at (i);
        if (TornavellCli_Application_IsOption (anArg)) {
            isImport = anArg == QLatin1String ("-i");
            isExport = anArg == QLatin1String ("-e");
        } else if (isImport || isExport) {
            aFiles.emplace_back (anArg, isImport);
        }
    }
    return aFiles;
}

//! An output that is one of the run's inputs would be replaced by what was
//! read of it: the same file by another name (a link, "./", a hard link) is
//! found by its device and inode. False after the message, before anything
//! is read or written.
bool TornavellCli_Application_CheckOutputs (const QStringList& theArgs)
{
    struct Named
    {
        QString     myName;
        struct stat myStat;
    };
    // Every input counts, also one named after the output: it would be
    // read after its file was replaced.
    std::vector<Named> anInputs, anOutputs;
    for (const std::pair<QString, bool>& aNamed : TornavellCli_Application_Files (theArgs)) {
        Named aFile { aNamed.first, {} };
        if (::stat (QFile::encodeName (aNamed.first).constData(), &aFile.myStat) == 0) {
            (aNamed.second ? anInputs : anOutputs).push_back (aFile);
        }
    }
    for (const Named& anOutput : anOutputs) {
        for (const Named& anInput : anInputs) {
            if (anInput.myStat.st_dev == anOutput.myStat.st_dev && anInput.myStat.st_ino == anOutput.myStat.st_ino) {
                std::cerr << "ERROR!: The output " << TornavellCli_Application_Utf8 (anOutput.myName) << " is the input "
                          << TornavellCli_Application_Utf8 (anInput.myName)
                          << ": writing it would destroy the file it is made from. Name another output file. Exiting" << std::endl;
                return false;
            }
        }
    }
    return true;
}

//! Where a path leads, for names of files that may not exist yet: the
//! real path of its folder and its name.
QString TornavellCli_Application_Place (const QString& thePath)
{
    const QFileInfo anInfo (thePath);
    const QString   aFolder = QFileInfo (anInfo.absolutePath()).canonicalFilePath();
    return (aFolder.isEmpty() ? QDir::cleanPath (anInfo.absolutePath()) : aFolder) + QLatin1Char ('/') + anInfo.fileName();
}

//! The log of "VELTO_LOG_FILE" replaces the file of its name: one that is
//! an input (by any name, a link or a hard link) would be destroyed before
//! it is read, one that is an output would replace it or be replaced by
//! it. False after the message; nothing is logged before, so that the log
//! is not made.
bool TornavellCli_Application_CheckLogFile (const QStringList& theArgs)
{
    const char* aLog = std::getenv ("VELTO_LOG_FILE");
    if (!aLog || !*aLog) {
        return true;
    }
    struct stat aLogStat;
    const bool  isLogThere = ::stat (aLog, &aLogStat) == 0;
    if (isLogThere && !S_ISREG (aLogStat.st_mode)) {
        // A device or a pipe is written as it is: the logger leaves it alone.
        return true;
    }
    const QString aLogName  = QFile::decodeName (aLog);
    const QString aLogPlace = TornavellCli_Application_Place (aLogName);
    const auto    isSame    = [&] (const QString& theArg) {
        struct stat aStat;
        return (isLogThere && ::stat (QFile::encodeName (theArg).constData(), &aStat) == 0 && aStat.st_dev == aLogStat.st_dev
                && aStat.st_ino == aLogStat.st_ino)
            || TornavellCli_Application_Place (theArg) == aLogPlace;
    };
    for (const std::pair<QString, bool>& aFile : TornavellCli_Application_Files (theArgs)) {
        const QString& anArg    = aFile.first;
        const bool     isImport = aFile.second;
        if (isSame (anArg)) {
            std::cerr << "ERROR!: The log file " << TornavellCli_Application_Utf8 (aLogName) << " of VELTO_LOG_FILE is the "
                      << (isImport ? "input " : "output ") << TornavellCli_Application_Utf8 (anArg)
                      << (isImport ? ": writing the log would destroy the file before it is read"
                                   : ": the log and the output would replace each other")
                      << ". Name another log file. Exiting" << std::endl;
            return false;
        }
    }
    // A settings file is read before the log is made, and is the user's own.
    for (int i = 1; i + 1 < theArgs.size(); ++i) {
        if (theArgs.at (i) == QLatin1String ("-s") && !TornavellCli_Application_IsOption (theArgs.at (i + 1)) && isSame (theArgs.at (i + 1))) {
            std::cerr << "ERROR!: The log file " << TornavellCli_Application_Utf8 (aLogName) << " of VELTO_LOG_FILE is the settings file "
                      << TornavellCli_Application_Utf8 (theArgs.at (i + 1))
                      << ": writing the log would destroy it. Name another log file. Exiting" << std::endl;
            return false;
        }
    }
    return true;
}

//! Puts the log of "VELTO_LOG_FILE" in place once the inputs are read:
//! false, after the message, when its name leads to a file the readers
//! opened that no "-i" names (the part file of an assembly, a material
//! library): the log is dropped and the run ends before anything is
//! written, as for an input.
bool TornavellCli_Application_PublishLog()
{
    std::string aRead;
    if (Base_Logger::PublishFile (&aRead) || aRead.empty()) {
        return true;
    }
    Base_Logger::FileFailure();
    std::cerr << "ERROR!: The log file " << std::getenv ("VELTO_LOG_FILE") << " of VELTO_LOG_FILE is the file " << aRead
              << ", which the inputs led the run to read: writing the log would destroy it. Name another log file. Exiting"
              << std::endl;
    return false;
}

//! Tells once why the log of "VELTO_LOG_FILE" is not written, as a WARNING
//! of the records being kept: one theReasons keeps whatever else they hold
//! (a step of more than 20 records would leave it among the ones counted).
void TornavellCli_Application_TellLog (TornavellLib_Reasons& theReasons)
{
    const std::string aFailure = Base_Logger::FileFailure();
    if (!aFailure.empty()) {
        theReasons.Keep (aFailure);
    }
}

//! A command that cannot do what it says fails before anything is read:
//! an option without a file after it, or outputs with no input to write.
//! False after the message.
bool TornavellCli_Application_CheckOptions (const QStringList& theArgs)
{
    // A word of a dash that is none of the options (-o, --output) would be
    // taken as a file name, or as an argument before any option: it is
    // named as what it is meant as. (A file whose name begins with a dash
    // is given as ./-name.)
    for (int i = 1; i < theArgs.size(); ++i) {
        const QString& anArg = theArgs.at (i);
        if (anArg.startsWith (QLatin1Char ('-')) && !TornavellCli_Application_IsOption (anArg)) {
            std::cerr << "ERROR!: Unknown option " << TornavellCli_Application_Utf8 (anArg)
                      << ": the options are -i (the files to import), -e (the files to export to), -s (a settings file) and -h (help). Exiting"
                      << std::endl;
            TornavellCli_Application_TellUsage (theArgs);
            return false;
        }
    }
    // An argument before any option belongs to none: said first, by name,
    // as what follows it would be judged without it.
    if (theArgs.size() > 1 && !TornavellCli_Application_IsOption (theArgs.at (1))) {
        std::cerr << "ERROR!: The argument " << TornavellCli_Application_Utf8 (theArgs.at (1))
                  << " stands before any option: name the files to import after -i, those to export to after -e and a settings file after -s. Exiting"
                  << std::endl;
        TornavellCli_Application_TellUsage (theArgs);
        return false;
    }
    bool hasImport = false;
    bool hasExport = false;
    for (int i = 1; i < theArgs.size(); ++i) {
        const QString& anArg = theArgs.at (i);
        if (!TornavellCli_Application_IsOption (anArg)) {
            continue;
        }
        if (i + 1 == theArgs.size() || TornavellCli_Application_IsOption (theArgs.at (i + 1))) {
            std::cerr << "ERROR!: The option " << TornavellCli_Application_Utf8 (anArg)
                      << (anArg == QLatin1String ("-i")   ? " needs the name of a file to import"
                          : anArg == QLatin1String ("-e") ? " needs the name of a file to export to"
                                                          : " needs the name of a settings file")
                      << " after it. Exiting" << std::endl;
            TornavellCli_Application_TellUsage (theArgs);
            return false;
        }
        hasImport = hasImport || anArg == QLatin1String ("-i");
        hasExport = hasExport || anArg == QLatin1String ("-e");
    }
    if (hasExport && !hasImport) {
        std::cerr << "ERROR!: The option -e writes the imported model, but no file is imported: name the input files after -i. Exiting"
                  << std::endl;
        TornavellCli_Application_TellUsage (theArgs);
        return false;
    }
    return TornavellCli_Application_CheckOutputs (theArgs);
}

//! Whether a group of the settings is an object's id with capitals in it.
bool TornavellCli_Application_HasIdInCapitals (QSettings& theSettings)
{
    for (const QString& aGroup : theSettings.childGroups()) {
        const QUuid anId (aGroup);
        if (aGroup.startsWith (QLatin1Char ('{')) && !anId.isNull() && anId.toString() != aGroup) {
            return true;
        }
    }
    return false;
}

//! Reads every "-s" file, wherever it stands, after telling on standard
//! error what in it is no setting; false (after the message) when one is
//! missing.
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
        if (!anInfo.exists() || !anInfo.isFile() || !anInfo.isReadable()) {
            const char* aWhy = !anInfo.exists()  ? "it does not exist"
                             : anInfo.isDir()    ? "it is a folder, not a file"
                             : !anInfo.isFile()  ? "it is not a regular file (a pipe, a device or a socket)"
                                                 : "it may not be read (permission denied)";
            std::cerr << "ERROR!: Failed to read the settings file " << TornavellCli_Application_Utf8 (anArg) << ": " << aWhy
                      << ". Exiting" << std::endl;
            return false;
        }
        TornavellCli_SettingsCheck::Check (anArg, anArg, std::cerr);
        auto aSettings = std::make_shared<QSettings> (anArg, QSettings::IniFormat);
        aSettings->setFallbacksEnabled (false);
        // An object's id is the same in any case: a group written in
        // capitals is read as the object's own. The file stays as it is;
        // its keys are read from a copy whose ids are in lower case.
        // The plug-in objects read it when they are made, to the run's end:
        // the copy's folder lives as long, and the copy is written whole
        // at once, so that nothing is written into it later.
        static std::vector<std::unique_ptr<QTemporaryDir> > THE_COPY_DIRS;
        if (TornavellCli_Application_HasIdInCapitals (*aSettings)
            && (THE_COPY_DIRS.emplace_back (std::make_unique<QTemporaryDir>()), THE_COPY_DIRS.back()->isValid())) {
            auto aCopy = std::make_shared<QSettings> (THE_COPY_DIRS.back()->path() + QStringLiteral ("/settings.ini"), QSettings::IniFormat);
            aCopy->setFallbacksEnabled (false);
            for (const QString& aKey : aSettings->allKeys()) {
                const int aSlash = aKey.indexOf (QLatin1Char ('/'));
                const QString aGroup = aSlash > 0 ? aKey.left (aSlash) : QString();
                const QUuid   anId (aGroup);
                const QString aName = aGroup.startsWith (QLatin1Char ('{')) && !anId.isNull() ? anId.toString() + aKey.mid (aSlash) : aKey;
                // A group in lower case beside one in capitals wins.
                if (aName == aKey || !aSettings->contains (aName)) {
                    aCopy->setValue (aName, aSettings->value (aKey));
                }
            }
            aCopy->sync();
            aSettings = aCopy;
        }
        {
            // What the objects make of a value they cannot take (a number
            // out of its range) is told as a step's records are.
            TornavellLib_Reasons aReasons;
            TornavellLib_Application::Instance()->ReadPublicSettings (aSettings);
            aReasons.Stop();
            aReasons.Print (std::cerr, "Reading " + TornavellCli_Application_Utf8 (anArg) + ":");
        }
        aMode = TornavellCli_Application_None;
    }
    return true;
}

//! The text of an exception that is none of the kit's typed failures, when
//! it has one.
std::string TornavellCli_Application_ExceptionText()
{
    try {
        throw;
    } catch (const Base_Exception& anError) {
        return anError.What().ToUTF8().Data();
    } catch (const Standard_Failure& anError) {
        const char* aText = anError.GetMessageString();
        return std::string (anError.DynamicType()->Name()) + (aText && *aText ? std::string (": ") + aText : std::string());
    } catch (const std::exception& anError) {
        return anError.what();
    } catch (...) {
        return std::string();
    }
}

//! Ends a run that a signal asked to stop: the files put in place before
//! stay, the rest was never put in place. 128 plus the signal's number.
int TornavellCli_Application_Interrupted()
{
    if (TornavellCli_Interrupt::ClaimTelling()) {
        std::cerr << "Interrupted" << std::endl;
    }
    return 128 + TornavellCli_Interrupt::Signal();
}

//! One import or export with what it logged told on standard error after
//! it: true when it succeeded; theIsLossy then says whether it logged an
//! ERROR, that is lost content (a file cut short, something left out). A
//! failed step sets theStatus: 1, 2 for an exception that is none of the
//! kit's typed failures, 100 for an unsupported version, 101 for a file
//! of another format than its extension says, and 128 plus the signal's
//! number when a signal stopped it. theGoesOn: a failed export is
//! followed by further arguments.
bool TornavellCli_Application_Step (const QString& theArg, bool theIsImport, bool theGoesOn, const Document& theDocument,
                                    int& theStatus, bool& theIsLossy)
{
    const std::string aName = TornavellCli_Application_Utf8 (theArg);
    std::cout << (theIsImport ? "Importing " : "Exporting ") << aName << "..." << std::flush;
    TornavellLib_Reasons aReasons;
    // The heading of the step's records; an export that read the bodies a
    // reader left to be read says so, as their reader's words come with it.
    std::string aHeading = (theIsImport ? "Reading " : "Writing ") + aName;
    const auto  aHead    = [&]() {
        if (!theIsImport && !theDocument.ReadOnTheWay().empty()) {
            aHeading += " (reading the bodies of " + theDocument.ReadOnTheWay() + " on the way)";
        }
    };
    bool isDone = false;
    int  aTypedStatus = 0;
    try {
        isDone = theIsImport ? theDocument.Import (theArg) : theDocument.Export (theArg);
        aHead();
    } catch (const BaseError_UnsupportedVersion& anError) {
        aTypedStatus = 100;
        aReasons.Lead (anError.What().ToUTF8().Data());
    } catch (const BaseError_UnexpectedFormat& anError) {
        aTypedStatus = 101;
        // The failure's own text ("not a valid STEP file") names only the
        // format the extension promised. When an ERROR of the step tells why
        // (the content check names the format the file really is), that
        // text would mislead before it and only the ERROR is told.
        if (!aReasons.HasError()) {
            aReasons.Lead (anError.What().ToUTF8().Data());
        }
    } catch (...) {
        aReasons.Stop();
        if (TornavellCli_Interrupt::Signal() != 0) {
            std::cout << std::endl;
            theStatus = TornavellCli_Application_Interrupted();
            return false;
        }
        const std::string aText = TornavellCli_Application_ExceptionText();
        aReasons.Add (theIsImport ? "the reader stopped on an error it did not handle"
                                        + (aText.empty() ? std::string() : ": " + aText)
                                  : "the writer stopped on an error it did not handle"
                                        + (aText.empty() ? std::string() : ": " + aText));
        // The progress line ends here; the errors go where errors go.
        std::cout << std::endl;
        std::cerr << "ERROR: Unhandled exception caught. Continuing" << std::endl;
        aReasons.Print (std::cerr, aHeading + " failed:");
        theStatus = 2;
        return false;
    }
    // A log that could not be written on (a full disk) or that an output
    // took the place of is told with the step in which it was lost.
    TornavellCli_Application_TellLog (aReasons);
    aReasons.Stop();
    if (TornavellCli_Interrupt::Signal() != 0) {
        // What a cancelled reader or writer says of it is no reason of a
        // failure: the run ends here.
        std::cout << (isDone ? "Done." : "") << std::endl;
        theStatus = TornavellCli_Application_Interrupted();
        return false;
    }
    if (aTypedStatus != 0) {
        // The header says what failed, the first ERROR why.
        std::cout << std::endl;
        aReasons.Print (std::cerr, aHeading + " failed:");
        theStatus = aTypedStatus;
        return false;
    }
    if (isDone) {
        std::cout << "Done." << std::endl;
        // Files written besides the one named (a JT folder of parts) are
        // said where the progress is.
        if (!theIsImport && !theDocument.Note().empty()) {
            std::cout << theDocument.Note() << std::endl;
        }
        aReasons.Print (std::cerr, aHeading + ":");
        theIsLossy = aReasons.HasError();
        return true;
    }
    std::cout << std::endl;
    std::cerr << (theIsImport ? "ERROR: Failed to import " : "ERROR: Failed to export ") << aName
              << (!theIsImport && theGoesOn ? ". Continuing" : ". Exiting") << std::endl;
    const std::string aReason = theIsImport ? std::string() : theDocument.Reason();
    if (!aReason.empty()) {
        aReasons.Lead (aReason);
    } else if (aReasons.IsEmpty()) {
        // A writer that refuses without a word has found nothing of its kind
        // to write; a reader that does says so itself (the facade names it).
        aReasons.Add (theIsImport ? "the reader gave no reason" : "the model holds no shape this format can write");
    }
    aReasons.Print (std::cerr, aHeading + " failed:");
    theStatus = 1;
    return false;
}

//! Handles "-i" and "-e" from left to right; returns the exit status. A
//! failed import ends the run; a failed export does not keep the outputs
//! after it from being written, and the run ends with its status. A run
//! whose steps all succeeded but one of them lost content ends with 3.
//! The log of "VELTO_LOG_FILE" is put in place once the last input is
//! read.
int TornavellCli_Application_Convert (const QStringList& theArgs, const Document& theDocument)
{
    int aLastImport = 0;
    {
        TornavellCli_Application_Mode aMode = TornavellCli_Application_None;
        for (int i = 1; i < theArgs.size(); ++i) {
            const QString& anArg = theArgs.at (i);
            if (TornavellCli_Application_IsOption (anArg)) {
                aMode = anArg == QLatin1String ("-i") ? TornavellCli_Application_Import : TornavellCli_Application_None;
            } else if (aMode == TornavellCli_Application_Import) {
                aLastImport = i;
            }
        }
    }
    TornavellCli_Application_Mode aMode = TornavellCli_Application_None;
    int  aStatus = 0;
    bool isLossy = false;
    for (int i = 1; i < theArgs.size(); ++i) {
        const QString& anArg = theArgs.at (i);
        if (anArg == QLatin1String ("-i")) {
            aMode = TornavellCli_Application_Import;
        } else if (anArg == QLatin1String ("-e")) {
            aMode = TornavellCli_Application_Export;
        } else if (anArg == QLatin1String ("-s")) {
            aMode = TornavellCli_Application_Settings;
        } else if (aMode == TornavellCli_Application_Import || aMode == TornavellCli_Application_Export) {
            if (TornavellCli_Interrupt::Signal() != 0) {
                return TornavellCli_Application_Interrupted();
            }
            const bool isImport = aMode == TornavellCli_Application_Import;
            int  aStepStatus = 0;
            bool isStepLossy = false;
            const bool isDone = TornavellCli_Application_Step (anArg, isImport, i + 1 < theArgs.size(), theDocument, aStepStatus,
                                                               isStepLossy);
            if (i == aLastImport && !TornavellCli_Application_PublishLog()) {
                return 1;
            }
            if (isDone) {
                isLossy = isLossy || isStepLossy;
            } else {
                // A typed failure, an interruption or a failed import ends
                // the run; a failed export does not.
                if (isImport || aStepStatus > 2) {
                    return aStepStatus;
                }
                aStatus = aStatus == 0 ? aStepStatus : aStatus;
            }
        } else if (aMode == TornavellCli_Application_None) {
            std::cerr << "ERROR!: Invalid argument " << TornavellCli_Application_Utf8 (anArg) << ". Exiting" << std::endl;
            TornavellCli_Application_TellUsage (theArgs);
            return 1;
        }
    }
    if (aStatus == 0 && isLossy) {
        std::cout << "Done, with losses: see the errors above" << std::endl;
        return 3;
    }
    return aStatus;
}

int TornavellCli_Application_Run (const QStringList& theArgs)
{
    // The document lives to the process's end and is never freed: every
    // output is written, moved into place and flushed, and the console
    // told, before the run returns, and nothing in the document's teardown
    // writes or tells anything. Freeing the model of a large file (each
    // body, mesh and cache of each part) only delayed the exit: of a steel
    // model of 2,636 bodies, some 20 ms of a half-second export. Held by a
    // static pointer, it stays reachable for leak checkers.
    static Document* const aDocument = new Document();
    if (theArgs.size() <= 1) {
        return 0;
    }
    if (!TornavellCli_Application_CheckOptions (theArgs) || !TornavellCli_Application_ReadSettingsFiles (theArgs)) {
        return 1;
    }
    return TornavellCli_Application_Convert (theArgs, *aDocument);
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
    // The log of VELTO_LOG_FILE takes its name only once the inputs are
    // read: before the logger is first used.
    Base_Logger::HoldFile();
    int anArgc = theArgc;
    const std::unique_ptr<QCoreApplication> aQtApp (new QCoreApplication (anArgc, theArgv));
    TornavellLib::InitEnvironment (nullptr);
    // After the kernel's handlers, which it replaces.
    TornavellCli_Interrupt::Install();
    if (!TornavellCli_Application_CheckLogFile (QCoreApplication::arguments())) {
        return 1;
    }
    // The converter only reads the user's settings: it never clears, writes
    // or creates a settings file.
    TornavellLib_Application::SetReadOnlySettings (true);
    {
        // What the start says of the user's files (a registry cache left
        // alone) and of the environment's settings is told as a step's
        // records are.
        TornavellLib_Reasons aReasons;
        for (const std::string& aWarning : Base_Settings::Default()->EnvironmentWarnings()) {
            VELTO_LOG_WARNING (aWarning);
        }
        // A log that cannot be made (its folder missing or read-only).
        TornavellCli_Application_TellLog (aReasons);
        TornavellCli_Application::Instance();
        aReasons.Stop();
        aReasons.Print (std::cerr, "Starting:");
    }
    const QStringList anArgs = TornavellLib_Application::Arguments();
    // The usage text names the formats of the plug-ins found above. Asked
    // for, it is the run's whole answer; with nothing to do, it tells what
    // to do, as a failure.
    if (anArgs.size() <= 1) {
        TornavellCli_Usage::Print (std::cout, anArgs.value (0));
        return 1;
    }
    for (int i = 1; i < anArgs.size(); ++i) {
        if (TornavellCli_Usage::IsHelp (anArgs.at (i))) {
            TornavellCli_Usage::Print (std::cout, anArgs.value (0));
            return 0;
        }
    }
    std::cout << "CAD Tornavell 3.7.0 build 11852 (" << QCoreApplication::organizationDomain().toStdString() << ")"
              << std::endl;
    const int aStatus = TornavellCli_Application_Run (anArgs);
    // Writers' threads of a cancelled export may still be at work while a
    // second signal removes their folders: the run does not end midway.
    TornavellCli_Interrupt::Close();
    return aStatus;
}
