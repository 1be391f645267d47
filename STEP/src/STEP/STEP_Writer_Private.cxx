#include <STEP_Writer_Private.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_WriterHelper.hxx>
#include <STEPBase_Helper.hxx>
#include <STEPBase_Model.hxx>
#include <STEPModelWG_ProductStructureConverter.hxx>
#include <STEPModelWG_ProductStructureVisitorWithConverter.hxx>
#include <STEPWG_ModelBuilder.hxx>
#include <STEPWM_Formatter.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

namespace velto {
namespace internal {

// =======================================================================
namespace STEP_Writer_PrivateLocal {

//! One file of a write: where it goes and the temporary file it is written
//! to first; a device or pipe target is written directly.
struct PendingFile
{
    std::string Target;
    std::string Temporary;
};

bool WriteAll (int theFile, const P21WM_Formatter::LineList& theLines)
{
    for (const P21WM_Formatter::StringType& aLine : theLines) {
        size_t aDone = 0;
        while (aDone < aLine.size()) {
            const ssize_t aWritten = ::write (theFile, aLine.data() + aDone, aLine.size() - aDone);
            if (aWritten < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            aDone += static_cast<size_t> (aWritten);
        }
    }
    return true;
}

//! Writes theLines for theTarget: into a new temporary file beside it (made
//! exclusively, so nothing that exists is opened), or straight into an
//! existing target that is no regular file. False, with nothing left, on
//! failure.
bool WritePending (const std::string& theTarget, const P21WM_Formatter::LineList& theLines, PendingFile& thePending)
{
    thePending.Target = theTarget;
    struct stat aStat;
    if (::lstat (theTarget.c_str(), &aStat) == 0 && !S_ISREG (aStat.st_mode) && !S_ISLNK (aStat.st_mode)) {
        if (S_ISDIR (aStat.st_mode)) {
            return false;
        }
        const int aFile = ::open (theTarget.c_str(), O_WRONLY | O_CLOEXEC);
        if (aFile < 0) {
            return false;
        }
        const bool isWritten = WriteAll (aFile, theLines);
        return ::close (aFile) == 0 && isWritten;
    }
    const size_t aSlash   = theTarget.find_last_of ('/');
    const std::string aFolder = aSlash == std::string::npos ? std::string() : theTarget.substr (0, aSlash + 1);
    std::string aTemplate = aFolder + ".velto-step-XXXXXX";
    std::vector<char> aName (aTemplate.begin(), aTemplate.end());
    aName.push_back ('\0');
    const int aFile = ::mkostemp (aName.data(), O_CLOEXEC);
    if (aFile < 0) {
        return false;
    }
    thePending.Temporary = aName.data();
    const bool isWritten = WriteAll (aFile, theLines);
    const bool isClosed  = ::close (aFile) == 0;
    if (!isWritten || !isClosed) {
        ::unlink (thePending.Temporary.c_str());
        thePending.Temporary.clear();
        return false;
    }
    // mkostemp makes the file private; a written model is an ordinary file.
    const mode_t aMask = ::umask (0);
    ::umask (aMask);
    ::chmod (thePending.Temporary.c_str(), 0666 & ~aMask);
    return true;
}

} // namespace STEP_Writer_PrivateLocal

// =======================================================================
STEP_Writer_Private::STEP_Writer_Private()
{
    STEPBase_Helper::InitStatic();
}

STEP_Writer_Private::~STEP_Writer_Private() {}

// =======================================================================
bool STEP_Writer_Private::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    if (theModel.IsEmpty()) {
        return false;
    }
    ModelG_WriterHelper::NamedPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theModel, theFilter, aParts, true);

    const std::shared_ptr<STEP_WriterParametersImpl> aParameters =
        std::static_pointer_cast<STEP_WriterParametersImpl> (myParameters.Impl());
    STEPModelWG_ProductStructureConverter aConverter (aParameters);
    aConverter.ProgressStatus() = ProgressStatus();
    if (!aConverter.MapParts (aParts, RWInfo())) {
        return false;
    }
    STEPModelWG_ProductStructureVisitorWithConverter aVisitor (aConverter);
    theModel.Accept (aVisitor);
    myRootBuilder = aConverter.RootBuilder();
    return true;
}

// =======================================================================
bool STEP_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    if (!myRootBuilder) {
        return false;
    }
    const Base_UTF16String::StringType& aUnits = thePath.String();
    size_t aSeparator = Base_UTF16String::StringType::npos;
    for (size_t i = 0; i < aUnits.size(); ++i) {
        if (aUnits[i] == '/' || aUnits[i] == '\\') {
            aSeparator = i;
        }
    }
    const Base_UTF16String aFolder (aSeparator == Base_UTF16String::StringType::npos
                                        ? Base_UTF16String::StringType()
                                        : aUnits.substr (0, aSeparator + 1));
    const Base_UTF16String aName (aSeparator == Base_UTF16String::StringType::npos ? aUnits : aUnits.substr (aSeparator + 1));
    myRootBuilder->SetName (aName);
    if (aName.IsEmpty()) {
        return false;
    }

    // Every file is written aside first and put in place only when all of
    // them are written: a failure leaves neither a partial set nor a
    // truncated earlier file.
    namespace L = STEP_Writer_PrivateLocal;
    std::vector<const STEPWG_ModelBuilder*> aBuilders;
    std::function<void (const STEPWG_ModelBuilder&)> aCollect = [&] (const STEPWG_ModelBuilder& theBuilder) {
        aBuilders.push_back (&theBuilder);
        for (const std::shared_ptr<STEPWG_ModelBuilder>& aChild : theBuilder.Children()) {
            aCollect (*aChild);
        }
    };
    aCollect (*myRootBuilder);
    for (size_t i = 1; i < aBuilders.size(); ++i) {
        if (aBuilders[i]->Name() == aName) {
            // The main file would be replaced by a product's file.
            VELTO_LOG_ERROR ("The file name " << aName.ToUTF8().Data() << " is taken by an external file of the model");
            return false;
        }
    }

    std::vector<L::PendingFile> aPending;
    bool isWritten = true;
    for (const STEPWG_ModelBuilder* aBuilder : aBuilders) {
        STEPWM_Formatter aFormatter (myParameters);
        aFormatter.ProgressStatus() = ProgressStatus();
        Base_ProgressScope aScope (aFormatter.ProgressStatus(), -1.f);
        const P21WM_Formatter::LineList aLines = [&]() {
            const std::shared_ptr<STEPBase_Model> aModel = aBuilder->Build();
            return aFormatter.FormatAll (*aModel, aBuilder->Name(), aScope);
        }();
        const std::string aTarget = Base_BoostHelper::ToBoostPath (aFolder + aBuilder->Name()).string();
        L::PendingFile    aFile;
        if (ProgressStatus().WasCanceled() || !L::WritePending (aTarget, aLines, aFile)) {
            VELTO_LOG_ERROR ("Failed to write file " << aTarget);
            isWritten = false;
            break;
        }
        aPending.push_back (aFile);
    }
    for (L::PendingFile& aFile : aPending) {
        if (aFile.Temporary.empty()) {
            continue; // written in place
        }
        if (isWritten && ::rename (aFile.Temporary.c_str(), aFile.Target.c_str()) == 0) {
            aFile.Temporary.clear();
            continue;
        }
        isWritten = false;
        ::unlink (aFile.Temporary.c_str());
    }
    return isWritten;
}

bool STEP_Writer_Private::WriteFile (std::ostream& theStream)
{
    if (!myRootBuilder || !theStream.good()) {
        return false;
    }
    STEPWM_Formatter aFormatter (myParameters);
    const std::shared_ptr<STEPBase_Model> aModel = myRootBuilder->Build();
    return aFormatter.Format (*aModel, theStream);
}

} // namespace internal
} // namespace velto
