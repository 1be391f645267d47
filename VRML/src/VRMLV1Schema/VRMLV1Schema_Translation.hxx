/*
 * Holds a translation as plain data that a visitor receives through Accept.
 */
#ifndef _VRMLV1Schema_Translation_HeaderFile
#define _VRMLV1Schema_Translation_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <ModelData_Point.hxx>

namespace velto {
namespace internal {

//! A translation of what follows.
class VELTO_EXPORT VRMLV1Schema_Translation : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_Translation() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    // The zero default moves nothing, so a node without this field has no effect.
    ModelData_Point translation { 0., 0., 0. };
};

} // namespace internal
} // namespace velto

#endif
