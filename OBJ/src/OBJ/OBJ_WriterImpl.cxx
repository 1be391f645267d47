/*
 * Exports a model in two stages: Transfer keeps it, gives its B-rep parts polygons and loads what
 * will be written; WriteFile then opens the target and DoWriteFile hands the kept model to the
 * formatter. myHasModel links the stages: Transfer clears it again when the conversion on demand
 * is interrupted or the expansion check fails, and WriteFile then refuses to run.
 */
#include <OBJ_WriterImpl.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_OFStream.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelG_ExpansionBound.hxx>
#include <ModelAlgo_NamedFaceLosses.hxx>
#include <ModelG_WriterHelper.hxx>
#include <OBJBase_Formatter.hxx>

#include <Standard_CLocaleSentry.hxx>

#include <boost/filesystem/operations.hpp>

namespace velto {
namespace internal {

OBJ_WriterImpl::OBJ_WriterImpl()
: myHasModel (false)
{}

OBJ_WriterImpl::~OBJ_WriterImpl()
{}

bool OBJ_WriterImpl::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    if (theModel.NumberOfRoots() == 0) {
        return false;
    }
    myModel    = theModel;
    myHasModel = true;
    if (!myRWInfo) {
        NewRWInfo();
    }
    // The bodies a reader left to convert on demand, which the counts below
    // read, break off with an interrupted write.
    if (!ModelG_WriterHelper::ConvertOnDemand (theModel, theFilter, myProgressStatus)) {
        myHasModel = false;
        return false;
    }
    // The faces the mesher leaves out are named below, each once.
    const ModelAlgo_NamedFaceLosses      aNamed (theModel, theFilter);
    const ModelAlgo_BRepMesherParameters aMesher (ModelAlgo_BRepMesherParameters::Fine, true);
    ModelAlgo_SceneGraphConverter::CreatePolyForBRep (theModel, theFilter, false, aMesher, Base_UTF16String());
    ModelData_RepresentationTouchVisitor aTouch;
    const std::shared_ptr<Base_WriterParametersImpl>& anImpl = myParameters.Impl();
    // Uses the same representation selector as the formatter, so what is loaded here is what the
    // formatter will ask for.
    ModelData_RepresentationVisitorApplier::Apply (theModel, theFilter, aTouch, anImpl->myRepresentationSelector,
                                                   anImpl->myConcurrency, myProgressStatus);
    ModelG_WriterHelper::ReportUnmeshedFaces (theModel, theFilter, "OBJ");
    ModelG_WriterHelper::ReportUnwrittenSets (theModel, theFilter, "OBJ", false);
    // OBJ has no instances: every path to a shared part is written again.
    if (!ModelG_ExpansionBound::Check (theModel, anImpl->myRepresentationSelector, "OBJ")) {
        myHasModel = false;
        return false;
    }
    return true;
}

Base_UTF16String OBJ_WriterImpl::MtlPathOf (const Base_UTF16String& thePath)
{
    Base_UTF16String aDirectory, aBase;
    Base_Helper::FileDir (thePath, aDirectory);
    Base_Helper::BaseName (thePath, aBase);
    // The pieces are joined directly, so the folder has to bring its own separator: "/tmp/",
    // "part" and ".mtl" give "/tmp/part.mtl".
    return aDirectory + aBase + Base_UTF16String (".mtl");
}

bool OBJ_WriterImpl::WriteFile (const Base_UTF16String& thePath)
{
    if (!myHasModel) {
        return false;
    }
    // Set before the text is written, because DoWriteFile passes this path to the formatter for
    // the library's name and place.
    myMtlPath = MtlPathOf (thePath);
    Standard_CLocaleSentry aLocale;
    bool                   isWritten = false;
    {
        // The inner block closes the file before the removal below; some platforms refuse to
        // delete a file that is still open.
        Base_OFStream aFile (thePath);
        if (!aFile.IsOpen()) {
            return false;
        }
        isWritten = DoWriteFile (aFile.Stream());
    }
    if (!isWritten) {
        // A cancelled or failed export leaves no half file behind.
        boost::system::error_code anError;
        // The overload with an error code does not throw, so a failed removal leaves the result at
        // false.
        boost::filesystem::remove (Base_BoostHelper::ToBoostPath (thePath), anError);
    }
    return isWritten;
}

bool OBJ_WriterImpl::DoWriteFile (std::ostream& theStream)
{
    // Checked again because this method is public and can be called with a caller's stream,
    // without WriteFile's own test.
    if (!myHasModel || myModel.NumberOfRoots() == 0 || !theStream.good()) {
        return false;
    }
    theStream.setf (std::ios::fixed, std::ios::floatfield);
    OBJBase_Formatter aFormatter (theStream);
    return aFormatter.Format (myModel, myMtlPath, myParameters, myProgressStatus);
}

} // namespace internal
} // namespace velto
