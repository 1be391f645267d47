#ifndef _ModelData_TextureSetImpl_HeaderFile
#define _ModelData_TextureSetImpl_HeaderFile

#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Texture.hxx>

#include <boost/container/vector.hpp>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_TextureSetImpl : public ModelData_BaseObjectImpl
{
public:
    typedef boost::container::vector<ModelData_Texture> TextureVector;

    ModelData_TextureSetImpl() {}

    //! Shares the textures (the handles are copied, not the textures) and
    //! copies the name; no other attribute is taken over.
    ModelData_TextureSetImpl (const ModelData_TextureSetImpl& theOther);

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    const TextureVector& Textures() const { return myTextures; }

    bool Contains (const ModelData_Texture& theTexture) const;
    bool Add (const ModelData_Texture& theTexture);
    bool Remove (const ModelData_Texture& theTexture);

    //! The first texture of type Diffuse, or a null texture.
    ModelData_Texture DiffuseTexture() const;

private:
    TextureVector myTextures;
};

} // namespace internal
} // namespace velto

#endif
