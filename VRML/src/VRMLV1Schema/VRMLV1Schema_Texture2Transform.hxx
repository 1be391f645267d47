#ifndef _VRMLV1Schema_Texture2Transform_HeaderFile
#define _VRMLV1Schema_Texture2Transform_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>

namespace velto {
namespace internal {

//! A transformation of texture coordinates; read and kept, but not converted.
class VELTO_EXPORT VRMLV1Schema_Texture2Transform : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Texture2Transform() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    ModelData_Point2d translation { 0., 0. };
    float rotation { 0.f };
    ModelData_Point2d scaleFactor { 1., 1. };
    ModelData_Point2d center { 0., 0. };
};

} // namespace internal
} // namespace velto

#endif
