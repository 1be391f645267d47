#ifndef _ACISGeom_SurfaceDef_HeaderFile
#define _ACISGeom_SurfaceDef_HeaderFile

#include <ACISBase_ACISObject.hxx>

namespace velto {
namespace internal {

//! The geometry of a surface record, written inline after the entity
//! fields: the u and v ranges (unbounded ends are -2e100 and 2e100).
class VELTO_EXPORT ACISGeom_SurfaceDef : public ACISBase_ACISObject
{
public:
    ACISGeom_SurfaceDef();

    //! Visits nothing.
    void Accept (ACISBase_EntityVisitor& theVisitor) const override;

public:
    double uRangeStart;
    double uRangeEnd;
    double vRangeStart;
    double vRangeEnd;

    DEFINE_STANDARD_RTTIEXT (ACISGeom_SurfaceDef, ACISBase_ACISObject)
};

} // namespace internal
} // namespace velto

#endif
