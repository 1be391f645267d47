#include <VRML_WriterImpl.hxx>

#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelAlgo_UpAxis.hxx>
#include <ModelData_Model.hxx>
#include <VRMLBase_Formatter.hxx>
#include <VRMLWM_DeepGroupFlattener.hxx>
#include <VRMLWM_Drivers.hxx>
#include <X3DBase_FiniteValues.hxx>

namespace velto {
namespace internal {

bool VRML_WriterImpl::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    // VRML is +Y up by its viewing conventions; the model is Z up.
    return Transfer (ModelAlgo_UpAxis::YUpPolyDocument (theModel, theFilter, myProgressStatus, *myParameters.Impl(),
                                                        myParameters.SaveViewpoint()));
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
    aFormatter.Status        = &myProgressStatus;
    const X3DBase_FiniteValues::Scope aNumbers ("VRML");
    // The formatter writes a node by recursion, and readers read it so:
    // groups nested too deep are flattened first.
    aFormatter.Format (VRMLWM_DeepGroupFlattener::Flatten (myDocument));
    theStream.flush();
    return theStream.good() && !aFormatter.IsCanceled();
}

} // namespace internal
} // namespace velto
