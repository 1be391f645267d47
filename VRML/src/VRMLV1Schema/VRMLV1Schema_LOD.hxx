#ifndef _VRMLV1Schema_LOD_HeaderFile
#define _VRMLV1Schema_LOD_HeaderFile

#include <VRMLV1Schema_Group.hxx>
#include <ModelData_BaseVector.hxx>
#include <Standard_Handle.hxx>
#include <X3DBase_MFFloat.hxx>

namespace velto {
namespace internal {

//! Levels of detail: only the first present child is drawn.
class VELTO_EXPORT VRMLV1Schema_LOD : public VRMLV1Schema_Group
{
public:
    ~VRMLV1Schema_LOD() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    opencascade::handle<X3DBase_MFFloat> range;
    ModelData_BaseVector<float> center { 0.f, 0.f, 0.f };
};

} // namespace internal
} // namespace velto

#endif
