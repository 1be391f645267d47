#include <VRML_WriterImpl.hxx>

#include <ModelAlgo_SceneGraphConverter.hxx>
#include <VRMLBase_Formatter.hxx>
#include <VRMLWM_Drivers.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DGrouping_X3DGroupingNode.hxx>
#include <X3DNavigation_Viewpoint.hxx>

namespace velto {
namespace internal {

bool VRML_WriterImpl::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    const std::shared_ptr<Base_WriterParametersImpl>& anImpl = myParameters.Impl();
    const std::shared_ptr<X3DBase_SceneGraph>         aScene = ModelAlgo_SceneGraphConverter::ConvertToPoly (
        theModel, theFilter, myProgressStatus, anImpl->myConcurrency, anImpl->myRepresentationSelector);
    if (!aScene) {
        myDocument.Nullify();
        return false;
    }
    if (myParameters.SaveViewpoint() && !aScene->Root().IsNull()) {
        const opencascade::handle<X3DNavigation_Viewpoint> aViewpoint = new X3DNavigation_Viewpoint();
        aViewpoint->SetDefaultSettings (theModel);
        aScene->Root()->AddChildren (aViewpoint);
    }
    return Transfer (new X3DBase_Document (aScene));
}

bool VRML_WriterImpl::Transfer (const opencascade::handle<X3DBase_Document>& theDocument)
{
    myDocument = theDocument;
    return !myDocument.IsNull();
}

bool VRML_WriterImpl::WriteFile (std::ostream& theStream)
{
    if (myDocument.IsNull() || !theStream.good()) {
        return false;
    }
    VRMLBase_Formatter aFormatter (theStream);
    VRMLWM_Drivers::AddDrivers (aFormatter.Drivers());
    aFormatter.WriteTextures = myParameters.WriteTextures();
    aFormatter.UnitCoef      = myParameters.Impl()->UnitCoef();
    aFormatter.Format (myDocument);
    theStream.flush();
    return theStream.good();
}

} // namespace internal
} // namespace velto
