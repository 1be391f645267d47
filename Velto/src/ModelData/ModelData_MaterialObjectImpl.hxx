/*
 * Stores the material behind a material handle and reports its type id. Handles to one instance
 * reach the same myMaterial, which is how a change through one shows in the others.
 */
#ifndef _ModelData_MaterialObjectImpl_HeaderFile
#define _ModelData_MaterialObjectImpl_HeaderFile

#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Material.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT ModelData_MaterialObjectImpl : public ModelData_BaseObjectImpl
{
public:
    ModelData_MaterialObjectImpl() {}
    explicit ModelData_MaterialObjectImpl (const ModelData_Material& theMaterial) : myMaterial (theMaterial) {}

    static int GetTypeId();

    int                  TypeId() const override;
    ModelData_BaseObject Construct() override;

    const ModelData_Material& Material() const { return myMaterial; }
    // Gives direct write access to the stored material, with no notification or check.
    ModelData_Material&       Material()       { return myMaterial; }

private:
    ModelData_Material myMaterial;
};

} // namespace internal
} // namespace velto

#endif
