#ifndef _DXF_WriterImpl_HeaderFile
#define _DXF_WriterImpl_HeaderFile

#include <Base_Writer_Private.hxx>
#include <DXF_WriterParameters.hxx>

#include <memory>

namespace velto {
namespace internal {

class FBXBase_Model;

//! The DXF writer's side of the common writer: Transfer makes an FBX scene
//! of the model with the FBX writer core and keeps it (a failed Transfer
//! keeps the scene made before); WriteFile writes the kept scene as DXF.
class VELTO_EXPORT DXF_WriterImpl : public Base_Writer_Private
{
public:
    DXF_WriterImpl();
    ~DXF_WriterImpl() override;

    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! False (and no file) without a scene.
    bool WriteFile (const Base_UTF16String& thePath) override;
    using Base_Writer_Private::WriteFile;

    const DXF_WriterParameters& Parameters() const { return myParameters; }
    DXF_WriterParameters&       Parameters() { return myParameters; }

private:
    DXF_WriterParameters           myParameters;
    std::shared_ptr<FBXBase_Model> myScene;
};

} // namespace internal
} // namespace velto

#endif
