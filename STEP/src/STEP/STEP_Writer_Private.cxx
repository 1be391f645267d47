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
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_TemporaryFile.hxx>
#include <Base_TemporaryFolder.hxx>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

// =======================================================================
namespace STEP_Writer_PrivateLocal {

//! Writes what theFormatter makes of theModel to theFile as it is made, many
//! lines to a system call (one call a line made the writing of a large model
//! take longer than its formatting); the formatter lets each line go once
//! written. False on failure or cancellation.
bool WriteAll (int                        theFile,
               STEPWM_Formatter&          theFormatter,
               const STEPBase_Model&      theModel,
               const Base_UTF16String&    theName,
               Base_ProgressScope&        theScope,
               const Base_ProgressStatus& theStatus)
{
    // The writing is not a step of the progress shown, as before: its own
    // scope, cancelled through the writer's status.
    const Base_ProgressStatus aQuiet;
    Base_ProgressScope        aWriteScope (aQuiet, -1.f);
    size_t                    aWritten = 0;
    return theFormatter.FormatAll (theModel, theName, theScope, [&] (P21WM_Formatter::LineList& theLines, size_t theLast) {
        Base_ProgressScope aBatchScope (aWriteScope, static_cast<float> (theLast - aWritten));
        if (!P21WM_Formatter::WriteLines (theFile, theLines, aWritten, theLast, theStatus, aBatchScope)) {
            return false;
        }
        aWritten = theLast;
        return true;
    });
}

} // namespace STEP_Writer_PrivateLocal

// =======================================================================
STEP_Writer_Private::STEP_Writer_Private()
{
    STEPBase_Helper::InitStatic();
}

STEP_Writer_Private::~STEP_Writer_Private()
{
    myRootBuilder.reset();
    myWrittenModels.clear();
}

// =======================================================================
bool STEP_Writer_Private::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    if (theModel.IsEmpty()) {
        return false;
    }
    // Products without geometry are a valid file of a product structure;
    // the user is told that it holds no shape.
    if (!ModelG_WriterHelper::HasPartWithShape (theModel)) {
        VELTO_LOG_WARNING ("STEP writer: the model holds no shape: the file holds its product structure only");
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
    myWrittenModels.clear();
    return true;
}

// =======================================================================
bool STEP_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    if (!myRootBuilder) {
        return false;
    }
    Base_UTF16String aFolder, aName;
    Base_Helper::FileDir (thePath, aFolder);
    Base_Helper::FileName (thePath, aName);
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

    // The files of the products are named after them, not after the main
    // file: one of them may be a file of the user's there.
    std::vector<std::string> anExternal;
    for (size_t i = 1; i < aBuilders.size(); ++i) {
        anExternal.push_back (Base_BoostHelper::ToBoostPath (aFolder + aBuilders[i]->Name()).string());
    }
    const std::vector<std::string> aReplaced = Base_TemporaryFolder::Replacing (anExternal);
    myExternalFiles.clear();

    std::vector<std::unique_ptr<Base_TemporaryFile>> aPending;
    bool isWritten = true;
    myWrittenModels.clear();
    for (const STEPWG_ModelBuilder* aBuilder : aBuilders) {
        STEPWM_Formatter aFormatter (myParameters);
        aFormatter.ProgressStatus() = ProgressStatus();
        Base_ProgressScope aScope (aFormatter.ProgressStatus(), -1.f);
        myWrittenModels.push_back (aBuilder->Build());
        const std::string aTarget = Base_BoostHelper::ToBoostPath (aFolder + aBuilder->Name()).string();
        const auto aWrite = [&] (int theFile) {
            return L::WriteAll (theFile, aFormatter, *myWrittenModels.back(), aBuilder->Name(), aScope, ProgressStatus());
        };
        std::unique_ptr<Base_TemporaryFile> anAside;
        if (ProgressStatus().WasCanceled() || !Base_TemporaryFile::WriteAside (aTarget, aWrite, anAside)) {
            VELTO_LOG_ERROR ("Failed to write file " << aTarget);
            isWritten = false;
            break;
        }
        if (anAside) {
            aPending.push_back (std::move (anAside));
        }
    }
    // Files not put in place are removed with their holders.
    for (std::unique_ptr<Base_TemporaryFile>& aFile : aPending) {
        isWritten = isWritten && aFile->Commit();
    }
    if (isWritten) {
        Base_TemporaryFolder::TellReplaced ("STEP writer", aReplaced);
        Base_TemporaryFolder::NoteWritten (anExternal);
        for (size_t i = 1; i < aBuilders.size(); ++i) {
            myExternalFiles.push_back (aBuilders[i]->Name());
        }
    }
    return isWritten;
}

bool STEP_Writer_Private::WriteFile (std::ostream& theStream)
{
    if (!myRootBuilder || !theStream.good()) {
        return false;
    }
    STEPWM_Formatter aFormatter (myParameters);
    myWrittenModels.clear();
    myWrittenModels.push_back (myRootBuilder->Build());
    return aFormatter.Format (*myWrittenModels.back(), theStream);
}

} // namespace internal
} // namespace velto
