/*
 * Turns a model into an FBX scene and passes that scene to the formatter. Transfer prepares and
 * checks the model, then Convert builds the scene and stores it in myModel, from where WriteFile
 * takes it, so a Transfer has to succeed before the first write. MakeScene and WriteScene are the
 * same two halves for other writers, with the scene passed between them by the caller.
 */
#include <FBX_WriterImpl.hxx>

#include <Base_Logger.hxx>
#include <FBXBase_Model.hxx>
#include <FBXModelWG_SceneGraphConverter.hxx>
#include <FBXModelWG_SceneGraphVisitorWithConverter.hxx>
#include <FBXWM_Formatter.hxx>
#include <ModelG_ExpansionBound.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ModelData_Model.hxx>

namespace velto {
namespace internal {

FBX_WriterImpl::FBX_WriterImpl()
{}

FBX_WriterImpl::~FBX_WriterImpl()
{}

bool FBX_WriterImpl::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    // The bodies a reader left to convert on demand, which the counts below
    // read, break off with an interrupted write.
    if (!ModelG_WriterHelper::ConvertOnDemand (theModel, theFilter, myProgressStatus)) {
        return false;
    }
    // The node tree of the file repeats a shared element once per path.
    if (!theModel.IsEmpty() && !ModelG_ExpansionBound::Check (theModel, myParameters.Impl()->myRepresentationSelector, "FBX",
                                                                   myParameters.Impl()->myConcurrency, ModelG_ExpansionBound::Cost(),
                                                                   &myProgressStatus)) {
        return false;
    }
    return Convert (theModel, theFilter, "FBX");
}

bool FBX_WriterImpl::Convert (const ModelData_Model&                   theModel,
                              const ModelData_SceneGraphElementFilter& theFilter,
                              const char*                              theFormat)
{
    // Transfer skips its expansion check for an empty model and relies on this refusal, which also
    // covers MakeScene.
    if (theModel.IsEmpty()) {
        return false;
    }
    FBXModelWG_SceneGraphConverter aConverter (myParameters, theFormat);
    aConverter.SetStatus (myProgressStatus);
    const FBXModelWG_Helper::PartList aParts = FBXModelWG_Helper::PrepareParts (theModel, myParameters, theFilter, myProgressStatus);
    // The scene holds triangles and polylines; point sets have no node in it.
    ModelG_WriterHelper::ReportUnwrittenSets (theModel, theFilter, theFormat, true);
    if (!aConverter.MapParts (aParts)) {
        // After a cancel, unmapped parts say nothing about the model, so the warning is kept for a
        // real lack of geometry.
        if (!myProgressStatus.WasCanceled()) {
            VELTO_LOG_WARNING (theFormat << " writer: the model holds no triangles or polylines to write");
        }
        return false;
    }
    // The visitor drives the converter that has just mapped the parts, so the walk comes after
    // MapParts and before the scene is taken.
    FBXModelWG_SceneGraphVisitorWithConverter aVisitor (aConverter);
    theModel.Accept (aVisitor);
    // Assigned past every early return, so that a failed conversion cannot replace the earlier
    // scene.
    myModel = aConverter.Scene();
    return true;
}

std::shared_ptr<FBXBase_Model> FBX_WriterImpl::MakeScene (const Base_WriterParameters&             theOuter,
                                                          const Base_ProgressStatus&               theStatus,
                                                          const ModelData_Model&                   theModel,
                                                          const ModelData_SceneGraphElementFilter& theFilter,
                                                          const char*                              theFormat)
{
    FBX_WriterImpl aCore;
    // The cast limits the assignment to the common fields: version and text flag keep their
    // defaults, while the centimetre default gives way to the unit of theOuter. Values are copied,
    // so the two option objects stay separate.
    static_cast<Base_WriterParametersImpl&> (*aCore.myParameters.Impl()) = *theOuter.Impl();
    aCore.myProgressStatus                                               = theStatus;
    // aCore ends here; the shared pointer keeps its scene alive for the caller.
    return aCore.Convert (theModel, theFilter, theFormat) ? aCore.myModel : std::shared_ptr<FBXBase_Model>();
}

bool FBX_WriterImpl::WriteScene (const Base_UTF16String&       thePath,
                                 FBXBase_Model&                theScene,
                                 const Base_WriterParameters&  theOuter,
                                 const Base_ProgressStatus&    theStatus,
                                 FBXWM_Formatter::OutputFormat theFormat)
{
    // Declared before the formatter, which receives a pointer to it.
    FBX_WriterParameters aParameters;
    static_cast<Base_WriterParametersImpl&> (*aParameters.Impl()) = *theOuter.Impl();
    FBXWM_Formatter aFormatter (theStatus, &aParameters);
    return aFormatter.Format (thePath, theScene, theFormat);
}

bool FBX_WriterImpl::WriteFile (const Base_UTF16String& thePath)
{
    if (!myModel) {
        return false;
    }
    // Uses the options as they stand now, not as they were at Transfer.
    FBXWM_Formatter aFormatter (myProgressStatus, &myParameters);
    return aFormatter.Format (thePath, *myModel, FBXWM_Formatter::FBX);
}

} // namespace internal
} // namespace velto
