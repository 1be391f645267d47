/*
 * Builds the scaled coordinate system of an ellipse and reports whether its major axis can serve
 * as the X direction.
 */
#include <ACISGGeom_EllipseDefDriverHelper.hxx>

#include <ACISGeom_EllipseDef.hxx>

#include <Base_GeneratorV2.hxx>

#include <gp_Dir.hxx>

#include <cmath>

namespace velto {
namespace internal {

gp_Ax2 ACISGGeom_EllipseDefDriverHelper::PastePos (const opencascade::handle<ACISGeom_EllipseDef>& theEllipse,
                                                   const Base_GeneratorV2&                         theGenerator,
                                                   bool&                                           theIsColinear)
{
    const gp_Dir aNormal (theEllipse->normal);
    const gp_Dir anAxis (theEllipse->majorAxis);
    const double anAngle = aNormal.Angle (anAxis);
    // The angle lies between 0 and pi, so both ends are tested to catch parallel and opposite
    // vectors. The three-argument gp_Ax2 raises an exception for parallel vectors, which the flag
    // avoids.
    theIsColinear        = anAngle <= 1e-7 || M_PI - anAngle <= 1e-7;
    const gp_Pnt aCentre (theEllipse->centre * theGenerator.UnitCoef());
    return theIsColinear ? gp_Ax2 (aCentre, aNormal) : gp_Ax2 (aCentre, aNormal, anAxis);
}

} // namespace internal
} // namespace velto
