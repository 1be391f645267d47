/*
 * Reads VRML 1.0 or 2.0 into one X3D scene graph, kept in myDocument, and makes polygonal model
 * parts from it. ReadFile picks the parser by version and converts a 1.0 tree, so Transfer handles
 * one kind of root. Transfer needs a successful ReadFile first and may be repeated; it changes the
 * graph in place, and myIsConverted and myScaledBy record its state.
 */
#include <VRML_ReaderImpl.hxx>

#include <Base_Logger.hxx>
#include <Base_UTF16String.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelAlgo_UpAxis.hxx>
#include <ModelData_Model.hxx>
#include <VRMLBase_IndexedGeometryModifier.hxx>
#include <VRMLBase_UnitCoefficientApplier.hxx>
#include <VRMLRM_DriverTable.hxx>
#include <VRMLRM_Helper.hxx>
#include <VRMLRM_Parser.hxx>
#include <VRMLV1RM_ConvertorV1ToV2.hxx>
#include <VRMLV1RM_Parser.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DGrouping_NonUniformScale.hxx>
#include <X3DGrouping_TransformCheck.hxx>

namespace velto {
namespace internal {

VRML_ReaderImpl::VRML_ReaderImpl()
{
    VRMLRM_DriverTable::InitStatic();
}

bool VRML_ReaderImpl::ReadFile (const Base_UTF16String& thePath)
{
    const int aVersion = VRMLRM_Helper::ParseVRMLVersion (thePath);
    opencascade::handle<X3DGrouping_Transform> aRoot;
    if (aVersion == 1) {
        VRMLV1RM_Parser::RootType aTree;
        {
            // The block ends the parser's life before the conversion; aTree outlives it.
            VRMLV1RM_Parser aParser (thePath.ToUTF8().Data(), &ProgressStatus());
            aTree = aParser.Parse();
            if (aParser.HasFailed()) {
                return false;
            }
        }
        aRoot = VRMLV1RM_ConvertorV1ToV2::Convert (aTree);
    } else if (aVersion == 2) {
        VRMLRM_Parser aParser (thePath.ToUTF8().Data(), &ProgressStatus());
        aRoot = aParser.Parse();
        if (aParser.HasFailed()) {
            return false;
        }
    }
    // Any version other than 1 or 2 also ends here. No failure has touched myDocument, so an
    // earlier file can still be transferred.
    if (aRoot.IsNull()) {
        return false;
    }
    myDocument = new X3DBase_Document();
    myDocument->SceneGraph()->SetRoot (aRoot);
    // The new graph is unscaled; a flag left set would apply the previous file's scale to it.
    myIsConverted = false;
    return true;
}

bool VRML_ReaderImpl::Transfer (ModelData_Model& theModel)
{
    if (myDocument.IsNull()) {
        return false;
    }
    const opencascade::handle<X3DGrouping_Transform> aRoot =
        opencascade::handle<X3DGrouping_Transform>::DownCast (myDocument->SceneGraph()->Root());
    if (aRoot.IsNull()) {
        return false;
    }
    // The document is converted and scaled in place once; a later Transfer
    // only rescales when the length unit changed meanwhile.
    const double aCoefficient = myParameters.UnitCoef();
    if (!myIsConverted) {
        X3DGrouping_TransformCheck::Apply (aRoot, "VRML");
        VRMLBase_IndexedGeometryModifier (aCoefficient).Apply (aRoot);
        X3DGrouping_NonUniformScale::Apply (aRoot, "VRML");
        VRMLBase_UnitCoefficientApplier (static_cast<float> (aCoefficient)).Apply (aRoot);
        myIsConverted = true;
        myScaledBy    = aCoefficient;
    } else if (aCoefficient != myScaledBy && myScaledBy != 0.) {
        // Only the ratio is applied, as the graph already carries the old factor: from 1000 to
        // 25.4 it is 0.0254. A zero factor cannot be undone this way.
        VRMLBase_UnitCoefficientApplier (static_cast<float> (aCoefficient / myScaledBy)).Apply (aRoot);
        myScaledBy = aCoefficient;
    }
    // VRML is +Y up by its viewing conventions (1.0 and 2.0 alike); the
    // model is Z up.
    ModelData_Model aRead;
    // A separate model confines the turn to this file's parts, leaving what theModel already holds
    // alone.
    ModelAlgo_SceneGraphConverter::AddPoly (*myDocument->SceneGraph(), aRead);
    ModelAlgo_UpAxis::AddTurned (aRead, ModelAlgo_UpAxis::FromYUp(), theModel);
    return true;
}

} // namespace internal
} // namespace velto
