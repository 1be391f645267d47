/*
 * Runs model and B-rep checks for a command-line program and writes XML reports. ParseArgs comes
 * first, because it sets the switches, checker options and report folder that the call operators
 * read. Each checked object gets its file name from ReportName, which counts used names for the
 * life of the app, and then goes to a checker and, if it has problems, to SaveReport. For a model,
 * the part checks run through CheckerVisitor, which calls back into the same app and so shares its
 * options, folder and name counts.
 */
#include <ModelCheck_Helper_ConsoleApp.hxx>

#include <Base_String.hxx>
#include <ModelCheck_ModelChecker.hxx>
#include <ModelCheck_XmlReportGenerator.hxx>
#include <ModelCheck_XmlReportGeneratorImpl.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>

#include <boost/filesystem.hpp>

#include <cstdio>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velto {
namespace internal {

namespace {

//! Writes the text into a regular file at the path, never through a
//! symbolic link at its last component and never into anything else.
bool ModelCheck_Helper_ConsoleApp_WriteFile (const std::string& thePath, const std::string& theText)
{
    // O_NOFOLLOW makes the open fail on a symbolic link. O_TRUNC is left out because the file must
    // not be emptied before its type is known.
    const int aFile = ::open (thePath.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (aFile < 0) {
        return false;
    }
    struct stat aStat;
    // The type is read from the open descriptor, so it describes the very file that is then
    // emptied and written.
    bool isDone = ::fstat (aFile, &aStat) == 0 && S_ISREG (aStat.st_mode) && ::ftruncate (aFile, 0) == 0;
    // One write may take only part of the text, so the loop goes on from the bytes already
    // written. A count of zero or below ends it as a failure, leaving a partial file.
    for (size_t aWritten = 0; isDone && aWritten < theText.size();) {
        const ssize_t aCount = ::write (aFile, theText.data() + aWritten, theText.size() - aWritten);
        isDone = aCount > 0;
        aWritten += isDone ? static_cast<size_t> (aCount) : 0;
    }
    // The close stands first in the expression so that it also runs after a failed write. Its own
    // error fails the result too.
    return ::close (aFile) == 0 && isDone;
}

std::string ModelCheck_Helper_ConsoleApp_Utf8 (const Base_UTF16String& theName)
{
    return theName.IsEmpty() ? std::string() : std::string (theName.ToUTF8().Data());
}

} // namespace

bool ModelCheck_Helper::ConsoleApp::ParseArgs (const std::vector<std::string>& theArgs)
{
    // Arguments take effect in order, so a failure leaves the settings of earlier switches in
    // place.
    for (size_t i = 0; i < theArgs.size(); ++i) {
        const std::string& anArg = theArgs[i];
        if (anArg == "-m" || anArg == "--model") {
            myModelCheck = true;
        } else if (anArg == "-b" || anArg == "--brep") {
            myBRepCheck = true;
        } else if (anArg == "-s") {
            if (i + 1 >= theArgs.size()) {
                PrintProvideValid ("settings file");
                return false;
            }
            // Advancing the index consumes the value, so a settings file named "-m" is not read as
            // a switch.
            const std::string& aPath = theArgs[++i];
            *mySink << "Applying settings file " << aPath << "...";
            if (!PrintAndReturnResult (myOptions.LoadFromFile (Base_String (aPath.c_str())))) {
                return false;
            }
        } else if (anArg == "-o") {
            if (i + 1 >= theArgs.size()) {
                PrintProvideValid ("directory");
                return false;
            }
            const std::string& aFolder = theArgs[++i];
            // Only the folder the user named (and its parents) is created; a
            // path that cannot be a folder is refused, not thrown.
            boost::system::error_code anError;
            boost::filesystem::create_directories (boost::filesystem::path (aFolder), anError);
            // The directory test decides, not the return value of create_directories, which is
            // also false for a folder that already exists.
            if (anError || !boost::filesystem::is_directory (boost::filesystem::path (aFolder), anError)) {
                PrintProvideValid ("directory");
                return false;
            }
            // Report paths are built by plain concatenation, hence the slash. Without -o the
            // prefix stays empty and reports go to the current directory.
            myDirectory = aFolder + "/";
            *mySink << "Reports directory is set to " << myDirectory << '\n';
        }
    }
    return true;
}

void ModelCheck_Helper::ConsoleApp::PrintProvideValid (const char* theWhat)
{
    *mySink << "Please provide a valid " << theWhat << '\n';
}

bool ModelCheck_Helper::ConsoleApp::PrintAndReturnResult (bool theResult)
{
    *mySink << (theResult ? "Done\n" : "Fail\n");
    return theResult;
}

// Replaces characters first, then tests for unusable names, then counts the use. "a/b" gives "a_b"
// the first time and "a_b_1" the second. The fallback is taken as it is, without replacement.
std::string ModelCheck_Helper::ConsoleApp::ReportName (const std::string& theName, const std::string& theFallback)
{
    std::string aName = theName;
    for (char& aChar : aName) {
        // Where char is signed, the bytes of non-ASCII UTF-8 characters are negative and would
        // pass as control characters without this cast.
        const unsigned char aByte = static_cast<unsigned char> (aChar);
        if (aChar == '/' || aByte < 0x20 || aByte == 0x7F) {
            aChar = '_';
        }
    }
    if (aName.empty() || aName == "." || aName == "..") {
        aName = theFallback;
    }
    // Two parts of one name would overwrite each other's report.
    const size_t aUses = myUsedNames[aName]++;
    return aUses == 0 ? aName : aName + "_" + std::to_string (aUses);
}

// Shared body of both SaveReport overloads.
template <class Checker>
bool ModelCheck_Helper::ConsoleApp::Save (const Checker& theChecker, const std::string& thePath)
{
    *mySink << "Saving report to " << thePath << "...";
    ModelCheck_XmlReportGenerator aReport (thePath.c_str());
    std::ostringstream            aText;
    // The report is built in memory and the file is opened only after that succeeded, so a failed
    // generation leaves an earlier report untouched.
    const bool isDone = aReport.Generate (theChecker) && aReport.Impl()->Write (aText)
                     && ModelCheck_Helper_ConsoleApp_WriteFile (thePath, aText.str());
    return PrintAndReturnResult (isDone);
}

bool ModelCheck_Helper::ConsoleApp::SaveReport (const ModelCheck_BRepChecker& theChecker, const std::string& thePath)
{
    return Save (theChecker, thePath);
}

bool ModelCheck_Helper::ConsoleApp::SaveReport (const ModelCheck_ModelChecker& theChecker, const std::string& thePath)
{
    return Save (theChecker, thePath);
}

bool ModelCheck_Helper::ConsoleApp::operator() (const TopoDS_Shape& theShape, const std::string& theName)
{
    const std::string aName = ReportName (theName, "unnamed_shape");
    *mySink << "Checking shape " << aName << "...";
    return CheckShape (theShape, aName);
}

// Puts theName into the path unchanged, so callers pass a name that has been through ReportName.
// The result after problems were found is that of saving the report.
bool ModelCheck_Helper::ConsoleApp::CheckShape (const TopoDS_Shape& theShape, const std::string& theName)
{
    ModelCheck_BRepChecker aChecker (myOptions);
    if (!aChecker.Check (theShape)) {
        *mySink << "Fail\n";
        return false;
    }
    if (aChecker.HasProblems()) {
        *mySink << "Has Problems\n";
        return SaveReport (aChecker, myDirectory + theName + ".xml");
    }
    *mySink << "No Problems\n";
    return true;
}

bool ModelCheck_Helper::ConsoleApp::operator() (const ModelData_Model& theModel)
{
    // The name is taken even when only the B-rep check runs, so a part called "gear" in a model
    // called "gear" reports to gear_1.xml.
    const std::string aName = ReportName (ModelCheck_Helper_ConsoleApp_Utf8 (theModel.Name()), "unnamed_model");
    bool              aResult = true;
    if (myModelCheck) {
        *mySink << "Checking model " << aName << "...";
        ModelCheck_ModelChecker aChecker;
        // Here a false Check means that problems were found, unlike in CheckShape, where it means
        // that the check itself failed.
        if (aChecker.Check (theModel)) {
            *mySink << "No Problems\n";
        } else {
            *mySink << "Has Problems\n";
            aResult = SaveReport (aChecker, myDirectory + aName + ".xml");
        }
    }
    if (myBRepCheck) {
        CheckerVisitor                           aVisitor (*this);
        ModelData_SceneGraphElementUniqueVisitor aUnique (aVisitor);
        theModel.Accept (aUnique);
        // The parts are checked even if the model report could not be saved; either failure makes
        // the result false.
        aResult = aResult && aVisitor.Result();
    }
    return aResult;
}

void ModelCheck_Helper::ConsoleApp::CheckerVisitor::operator() (const ModelData_Part& thePart)
{
    const ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
    // Leaving here means that a part without a B-rep uses up neither a name nor a number.
    if (aRep.IsNull()) {
        return;
    }
    const std::string aGiven = ModelCheck_Helper_ConsoleApp_Utf8 (thePart.Name());
    std::string       aFallback;
    // The same names that ReportName rejects, so the counter moves only when the fallback will be
    // used. The first such part becomes "unnamed_part_1".
    if (aGiven.empty() || aGiven == "." || aGiven == "..") {
        char aText[64];
        std::snprintf (aText, sizeof (aText), "unnamed_part_%lu", static_cast<unsigned long> (++myUnnamed));
        aFallback = aText;
    }
    const std::string aName = myApp->ReportName (aGiven, aFallback);
    *myApp->mySink << "Checking part " << aName << "...";
    const ModelData_BodyList& aBodies = aRep.Get();
    if (!aBodies.IsNull() && !myApp->CheckShape (aBodies.ToOCC(), aName)) {
        // Only ever cleared, so one failed part marks the whole run while the remaining parts are
        // still checked.
        myResult = false;
    }
}

} // namespace internal
} // namespace velto
