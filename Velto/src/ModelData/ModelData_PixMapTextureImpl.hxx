/*
 * Adds a pixmap to the common texture implementation, which keeps the type and parameters.
 */
#ifndef _ModelData_PixMapTextureImpl_HeaderFile
#define _ModelData_PixMapTextureImpl_HeaderFile

#include <ModelData_PixMap.hxx>
#include <ModelData_TextureImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_PixMapTextureImpl : public ModelData_TextureImpl
{
public:
    // Leaves myPixMap a null handle, so PixMap() on a fresh texture returns a null pixmap rather
    // than an empty image object.
    ModelData_PixMapTextureImpl() {}
    ModelData_PixMapTextureImpl (const ModelData_PixMap&            thePixMap,
                                 ModelData_TextureType              theType,
                                 const ModelData_TextureParameters& theParameters)
        : ModelData_TextureImpl (theType, theParameters), myPixMap (thePixMap)
    {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;
    void                 Accept (ModelData_TextureVisitor& theVisitor) override;

    const ModelData_PixMap& PixMap() const { return myPixMap; }
    // Replaces the handle only: the pixmap held before is not modified, and the new one is shared,
    // not copied.
    void SetPixMap (const ModelData_PixMap& thePixMap) { myPixMap = thePixMap; }

private:
    ModelData_PixMap myPixMap;
};

} // namespace internal
} // namespace velto

#endif
