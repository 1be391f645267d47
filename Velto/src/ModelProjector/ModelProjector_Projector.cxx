/*
 * Turns a 3D curve, or a span of one, into a 2D curve in a plane's coordinates; the ranged
 * overload trims the curve first and passes it to the other.
 */
#include <ModelProjector_Projector.hxx>

#include <GeomAPI.hxx>
#include <gp_Pln.hxx>
#include <GeomProjLib.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <cmath>

namespace velto {
namespace internal {

opencascade::handle<Geom2d_Curve> ModelProjector_Projector::Project (const opencascade::handle<Geom_Curve>& theCurve,
                                                                     const opencascade::handle<Geom_Plane>& thePlane)
{
    const gp_Dir                    aDirection = thePlane->Position().Direction();
    // The direction is the plane's own normal, and the last argument keeps the parametrisation, so
    // one parameter names matching points on both curves.
    opencascade::handle<Geom_Curve> aProjected = GeomProjLib::ProjectOnPlane (theCurve, thePlane, aDirection, true);
    return GeomAPI::To2d (aProjected, thePlane->Pln());
}

opencascade::handle<Geom2d_Curve> ModelProjector_Projector::Project (const opencascade::handle<Geom_Curve>& theCurve,
                                                                     const opencascade::handle<Geom_Plane>& thePlane,
                                                                     double theFirst, double theLast)
{
    // The 1e-6 is in parameter units, not length. The check also keeps equal bounds away from
    // Geom_TrimmedCurve, whose constructor throws on them.
    if (theCurve.IsNull() || std::abs (theFirst - theLast) < 1e-6) {
        return opencascade::handle<Geom2d_Curve>();
    }
    return Project (new Geom_TrimmedCurve (theCurve, theFirst, theLast, true, true), thePlane);
}

} // namespace internal
} // namespace velto
