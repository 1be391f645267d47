#ifndef _VRMLV1Schema_ShapeHints_HeaderFile
#define _VRMLV1Schema_ShapeHints_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <VRMLV1RM_SFEnum.hxx>

namespace velto {
namespace internal {

//! What the file says of the face sets that follow.
class VELTO_EXPORT VRMLV1Schema_ShapeHints : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_ShapeHints() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    VRMLV1RM_VertexOrdering vertexOrdering { VRMLV1RM_VertexOrdering_UNKNOWN_ORDERING };
    VRMLV1RM_ShapeType shapeType { VRMLV1RM_ShapeType_UNKNOWN_SHAPE_TYPE };
    VRMLV1RM_FaceType faceType { VRMLV1RM_FaceType_CONVEX };
    float creaseAngle { 0.5f };
};

} // namespace internal
} // namespace velto

#endif
