/*
 * Parses an XT transmit file into a ParaBase_Model and turns that into a scene model, two steps
 * that meet in myModel. The member ReadFile overloads make sure of a read information record, then
 * hand myModel to the static ones, where the path form opens the file and continues in the stream
 * form. The member Transfer passes the same model with the options to the static Transfer, which
 * walks the product structure with visitors and then finalizes the import. A read must come first:
 * without a model a transfer returns false.
 */
#include <Para_Reader_Private.hxx>

#include <ParaBase_Helper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_Parser.hxx>
#include <ParaModelXDEG_PartSaver.hxx>
#include <ParaModelXDEG_ProductStructureConverter.hxx>
#include <ParaModelXDEG_ProductStructureVisitorWithMapper.hxx>

#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <Standard_CLocaleSentry.hxx>
#include <Standard_Failure.hxx>

#include <exception>

namespace velto {
namespace internal {

namespace {

//! Runs theCall; kernel and standard exceptions become false and an error in
//! the log, so that none leaves the reader's interface.
template <typename Call>
bool Para_Reader_Private_Guarded (const char* theWhat, Call theCall)
{
    try {
        return theCall();
    } catch (const Standard_Failure& theFailure) {
        VELTO_LOG_ERROR ("Exception caught during " << theWhat << ": " << theFailure.GetMessageString());
    } catch (const std::exception& theException) {
        VELTO_LOG_ERROR ("Exception caught during " << theWhat << ": " << theException.what());
    }
    // Reached only after a caught exception; a false from theCall itself leaves through the return
    // above and gets no log entry here.
    return false;
}

} // namespace

Para_Reader_Private::Para_Reader_Private()
{
    ParaBase_Helper::InitStatic();
}

Para_Reader_Private::~Para_Reader_Private() {}

bool Para_Reader_Private::ReadFile (std::istream&                    theStream,
                                    std::shared_ptr<ParaBase_Model>& theModel,
                                    bool                             theSkipHeader,
                                    const Base_ProgressStatus&       theProgress)
{
    // Repeated here although the constructor does it, because the static overloads also run
    // without a reader object.
    ParaBase_Helper::InitStatic();
    // Released before the check for an empty stream, so that an empty input leaves a null model
    // and not the one of an earlier read.
    theModel.reset();
    // Nothing at all is an empty file, as the other readers call it.
    if (theStream.peek() == std::char_traits<char>::eof() && !theStream.bad()) {
        // Only an end of input without the bad bit counts as empty; a stream with a read error
        // goes on to the parser.
        VELTO_LOG_ERROR ("XT: the file is empty");
        return false;
    }
    // Numbers in text transmit files use '.' whatever the process locale.
    Standard_CLocaleSentry aLocale;
    ParaBase::Parser       aParser;
    const bool             isOk = Para_Reader_Private_Guarded ("reading XT data", [&]() {
        return aParser.Parse (theStream, theSkipHeader, theProgress);
    });
    // The parser stands outside the guarded call so that the nodes it built before an exception
    // can still be taken here.
    theModel = aParser.Model();
    return isOk;
}

bool Para_Reader_Private::ReadFile (const TCollection_ExtendedString& thePath,
                                    std::shared_ptr<ParaBase_Model>&  theModel,
                                    bool                              theSkipHeader,
                                    const Base_ProgressStatus&        theProgress)
{
    Base_IFStream aFile (Base_UTF16String (thePath), false);
    if (!aFile.IsOpen()) {
        VELTO_LOG_ERROR ("The XT file " << Base_UTF16String (thePath) << " cannot be opened");
        return false;
    }
    return ReadFile (aFile.Stream(), theModel, theSkipHeader, theProgress);
}

bool Para_Reader_Private::ReadFile (std::istream& theStream, bool theSkipHeader)
{
    ensureRWInfo();
    return ReadFile (theStream, myModel, theSkipHeader, myProgressStatus);
}

bool Para_Reader_Private::ReadFile (std::istream& theStream)
{
    return ReadFile (theStream, false);
}

bool Para_Reader_Private::ReadFile (const TCollection_ExtendedString& thePath, bool theSkipHeader)
{
    ensureRWInfo();
    return ReadFile (thePath, myModel, theSkipHeader, myProgressStatus);
}

bool Para_Reader_Private::Transfer (const std::shared_ptr<ParaBase_Model>& theModel,
                                    ModelData_Model&                       theTarget,
                                    Base_ProgressStatus&                   theProgress,
                                    const Para_ReaderParameters&           theParameters,
                                    const std::shared_ptr<Base_RWInfo>&    theRWInfo)
{
    if (!theModel) {
        VELTO_LOG_ERROR ("No XT data was read: there is nothing to convert");
        return false;
    }
    ParaBase_Helper::InitStatic();
    // Every part into a file of its own first, when a folder is set.
    const unsigned short* aPartDir = Base_Settings::Default()->StringValue (Base_Settings::Common_PartSaverDir, nullptr);
    // An unset setting gives the null default, an empty one a zero first character; both skip the
    // saving.
    if (aPartDir && *aPartDir) {
        ParaModelXDEG_PartSaver                                                  aSaver (theModel, theRWInfo, Base_UTF16String (aPartDir));
        ParaModelXDEG_ProductStructureVisitorWithMapper<ParaModelXDEG_PartSaver> aVisitor (aSaver);
        theModel->Accept (aVisitor);
    }
    {
        ParaModelXDEG_ProductStructureConverter aConverter (theModel, theTarget, theParameters, theRWInfo);
        ParaModelXDEG_ProductStructureVisitorWithMapper<ParaModelXDEG_ProductStructureConverter> aVisitor (aConverter);
        theModel->Accept (aVisitor);
        // Leaving out deep instances does not fail the transfer: the rest of the structure stays
        // in theTarget and the call still returns true, so this log entry is the only sign of the
        // loss given here.
        if (aVisitor.NbTooDeep() != 0) {
            // What those instances place is lost: told as lost content.
            const unsigned long aNbTooDeep = static_cast<unsigned long> (aVisitor.NbTooDeep());
            VELTO_LOG_ERROR ("XT product structure nested deeper than " << static_cast<unsigned long> (aVisitor.MaxLevels) << " levels: "
                             << aNbTooDeep << (aNbTooDeep == 1 ? " instance" : " instances") << " below left out");
        }
    }
    // Has to follow the visit, since it works on what the converter has put into theTarget.
    ModelG_ReaderHelper::FinalizeImport (theTarget, *theParameters.Impl(), theProgress);
    return true;
}

bool Para_Reader_Private::Transfer (ModelData_Model& theTarget)
{
    ensureRWInfo();
    // The guard sits in this member and not in the static Transfer, so direct callers of the
    // static one receive its exceptions themselves.
    return Para_Reader_Private_Guarded ("converting model", [this, &theTarget]() {
        return Transfer (myModel, theTarget, myProgressStatus, myParameters, myRWInfo);
    });
}

// Keeps a record that is already set, so that a read and the transfer after it share one.
void Para_Reader_Private::ensureRWInfo()
{
    if (!myRWInfo) {
        NewRWInfo();
    }
}

} // namespace internal
} // namespace velto
