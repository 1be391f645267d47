// Geometry definitions the reader tests build by hand.

#ifndef _ACISTestDefs_HeaderFile
#define _ACISTestDefs_HeaderFile

#include <ACISGeom_BlendSupSur.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISGeom_StraightDef.hxx>

#include <gp_XYZ.hxx>

namespace ACISTest {

//! A line through theRoot along theDirection, defined on [theStart, theEnd].
inline opencascade::handle<velto::internal::ACISGeom_StraightDef> Line (const gp_XYZ& theRoot, const gp_XYZ& theDirection,
                                                                        double theStart = 0.0, double theEnd = 1.0)
{
    opencascade::handle<velto::internal::ACISGeom_StraightDef> aLine = new velto::internal::ACISGeom_StraightDef();
    aLine->rootPoint                                                 = theRoot;
    // The direction is stored as given and not normalised, so a caller who wants parameters to be
    // distances passes a unit vector.
    aLine->direction                                                 = theDirection;
    aLine->rangeStart                                                = theStart;
    aLine->rangeEnd                                                  = theEnd;
    // Each call returns a new definition, so a test can change its line without touching another
    // one.
    return aLine;
}

//! A blend support on the plane through the origin with theNormal.
inline opencascade::handle<velto::internal::ACISGeom_BlendSupSur> PlaneSupport (const gp_XYZ& theNormal, const gp_XYZ& theU)
{
    opencascade::handle<velto::internal::ACISGeom_PlaneDef> aPlane = new velto::internal::ACISGeom_PlaneDef();
    aPlane->rootPoint                                              = gp_XYZ (0, 0, 0);
    aPlane->normal                                                 = theNormal;
    // Both vectors go in unchanged; the caller picks a theU that lies in the plane, such as (1, 0,
    // 0) for the normal (0, 0, 1).
    aPlane->uDirection                                             = theU;
    opencascade::handle<velto::internal::ACISGeom_BlendSupSur> aSupport = new velto::internal::ACISGeom_BlendSupSur();
    // Only the support surface is filled in; the other fields stay as the constructor leaves them.
    // The plane is reached afterwards through this field.
    aSupport->supportSurface                                            = aPlane;
    return aSupport;
}

} // namespace ACISTest

#endif
