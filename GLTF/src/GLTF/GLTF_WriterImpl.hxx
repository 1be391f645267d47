#ifndef _GLTF_WriterImpl_HeaderFile
#define _GLTF_WriterImpl_HeaderFile

#include <Base_Writer_Private.hxx>
#include <GLTF_WriterParameters.hxx>

#include <memory>

namespace velto {
namespace internal {

class GLTFBase_WriterContext;

//! The glTF writer's side of the common writer: Transfer builds the glTF
//! document of the model in a new context, WriteFile writes its files.
class VELTO_EXPORT GLTF_WriterImpl : public Base_Writer_Private
{
public:
    GLTF_WriterImpl();
    ~GLTF_WriterImpl() override;

    //! False for an empty model (an earlier document stays), and when no
    //! part gives a triangle set or the conversion is cancelled or fails (no
    //! document is kept then).
    bool Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter) override;

    //! False without a document of a successful Transfer, and when a file
    //! cannot be written (no file of this call is left then).
    bool WriteFile (const Base_UTF16String& thePath) override;

    const GLTF_WriterParameters& Parameters() const { return myParameters; }
    GLTF_WriterParameters&       Parameters() { return myParameters; }

    const std::shared_ptr<GLTFBase_WriterContext>& Context() const { return myContext; }

private:
    GLTF_WriterParameters                   myParameters;
    std::shared_ptr<GLTFBase_WriterContext> myContext;
};

} // namespace internal
} // namespace velto

#endif
