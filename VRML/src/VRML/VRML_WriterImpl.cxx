#include <VRML_WriterImpl.hxx>

#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelAlgo_UpAxis.hxx>
#include <ModelData_Model.hxx>
#include <ModelG_TextureReferences.hxx>
#include <ModelG_WriterHelper.hxx>
#include <VRMLBase_Formatter.hxx>
#include <VRMLWM_DeepGroupFlattener.hxx>
#include <VRMLWM_Drivers.hxx>
#include <X3DBase_FiniteValues.hxx>

#include <memory>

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

bool VRML_WriterImpl::WriteFile (const Base_UTF16String& thePath)
{
    myPath               = thePath.ToUTF8().Data();
    const bool isWritten = Base_Writer_Private::WriteFile (thePath);
    myPath.clear();
    return isWritten;
}

bool VRML_WriterImpl::WriteFile (std::ostream& theStream)
{
    if (myDocument.IsNull() || !theStream.good()) {
        return false;
    }
    VRMLBase_Formatter aFormatter (theStream);
    VRMLWM_Drivers::AddDrivers (aFormatter.Drivers());
    aFormatter.WriteTextures = myParameters.WriteTextures();
    // Written textures are copied beside the file (named by their paths
    // from its folder where they cannot be); a stream names them as the
    // model holds them.
    std::unique_ptr<ModelG_TextureReferences> aReferences;
    if (aFormatter.WriteTextures && !myPath.empty()) {
        aReferences.reset (new ModelG_TextureReferences (myPath, true, "VRML writer"));
        aFormatter.Textures = aReferences.get();
    }
    aFormatter.UnitCoef      = myParameters.Impl()->UnitCoef();
    aFormatter.Status        = &myProgressStatus;
    const X3DBase_FiniteValues::Scope aNumbers ("VRML");
    // The formatter writes a node by recursion, and readers read it so:
    // groups nested too deep are flattened first.
    aFormatter.Format (VRMLWM_DeepGroupFlattener::Flatten (myDocument));
    ModelG_WriterHelper::ReportUnwrittenTextures (aFormatter.LeftOutTextures, "VRML", "textures are written with VELTO_WRITE_TEXTURES=1");
    theStream.flush();
    return theStream.good() && !aFormatter.IsCanceled();
}

} // namespace internal
} // namespace velto
