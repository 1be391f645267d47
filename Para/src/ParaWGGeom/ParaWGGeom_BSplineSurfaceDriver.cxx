/*
 * Turns a Geom_BSplineSurface into a B_SURFACE node over a NURBS_SURF, with separate nodes for the
 * control points and for the knots and multiplicities of each direction. Two surfaces run through
 * the code: the source tells whether the shape is periodic or closed, while an opened version
 * supplies degrees, poles and knots. The result is a ParaWGGeom_Surface wrapper around the node,
 * which the base Paste receives last.
 */
#include <ParaWGGeom_BSplineSurfaceDriver.hxx>

#include <ParaSchema_B_SURFACE.hxx>
#include <ParaSchema_NURBS_SURF.hxx>
#include <ParaWGGeom_NurbsHelper.hxx>
#include <ParaWGGeom_Surface.hxx>

#include <Geom_BSplineSurface.hxx>

namespace velto {
namespace internal {

namespace ParaWGGeom_BSplineSurfaceDriverLocal {

//! One parameter direction of a surface seen as a curve: its knots.
struct Direction
{
    // Held by reference, so a Direction must not outlive its surface. Here each one is a local or
    // a temporary argument.
    const Geom_BSplineSurface& Surface;
    bool                       IsU;

    int    NbKnots() const { return IsU ? Surface.NbUKnots() : Surface.NbVKnots(); }
    double Knot (int i) const { return IsU ? Surface.UKnot (i) : Surface.VKnot (i); }
    int    Multiplicity (int i) const { return IsU ? Surface.UMultiplicity (i) : Surface.VMultiplicity (i); }
};

// Checks poles, knots of both directions and, for a rational surface, weights. Multiplicities are
// integers and need no check. The first bad value ends the search.
bool IsFinite (const Geom_BSplineSurface& theSurface)
{
    const bool isRational = theSurface.IsURational() || theSurface.IsVRational();
    for (int i = 1; i <= theSurface.NbUPoles(); ++i) {
        for (int j = 1; j <= theSurface.NbVPoles(); ++j) {
            if (!ParaWGGeom_GeometryDriverHelper::IsFinite (theSurface.Pole (i, j).XYZ())
                || (isRational && !std::isfinite (theSurface.Weight (i, j)))) {
                return false;
            }
        }
    }
    for (const bool isU : {true, false}) {
        const Direction aDirection {theSurface, isU};
        for (int i = 1; i <= aDirection.NbKnots(); ++i) {
            if (!std::isfinite (aDirection.Knot (i))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace ParaWGGeom_BSplineSurfaceDriverLocal

const opencascade::handle<Standard_Type>& ParaWGGeom_BSplineSurfaceDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom_BSplineSurface);
}

void ParaWGGeom_BSplineSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                             opencascade::handle<Standard_Transient>&       theResult,
                                             Base_GeneratorV2*                              theGenerator) const
{
    namespace L = ParaWGGeom_BSplineSurfaceDriverLocal;
    const opencascade::handle<Geom_BSplineSurface> aSource  = opencascade::handle<Geom_BSplineSurface>::DownCast (theSource);
    opencascade::handle<Geom_BSplineSurface>       aSurface = aSource;
    // Opening changes the surface in place, so it is done on a copy, and only when at least one
    // direction is periodic. Each direction is then tested by itself, as a surface may be periodic
    // in U but not in V.
    if (aSource->IsUPeriodic() || aSource->IsVPeriodic()) {
        aSurface = opencascade::handle<Geom_BSplineSurface>::DownCast (aSource->Copy());
        if (aSurface->IsUPeriodic()) {
            aSurface->SetUNotPeriodic();
        }
        if (aSurface->IsVPeriodic()) {
            aSurface->SetVNotPeriodic();
        }
    }
    // Tested after opening, so that the check covers the very poles and knots that are written. On
    // failure no node has been made or bound yet.
    if (!L::IsFinite (*aSurface)) {
        ParaWGGeom_GeometryDriverHelper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    const opencascade::handle<B_SURFACE> aNode = new B_SURFACE();
    aNode->sense                               = '+';
    const opencascade::handle<NURBS_SURF> aNurbs = new NURBS_SURF();
    theGenerator->Bind (aNurbs);
    aNode->nurbs.SetEntity (aNurbs);

    // One flag serves both directions: a surface rational in U alone still gets a weight on every
    // pole.
    const bool isRational = aSurface->IsURational() || aSurface->IsVRational();
    aNurbs->u_degree      = static_cast<short> (aSurface->UDegree());
    aNurbs->v_degree      = static_cast<short> (aSurface->VDegree());
    aNurbs->rational      = isRational;
    // Periodicity and closure must come from the source; the opened copy would answer false to
    // both periodic queries.
    aNurbs->u_periodic    = aSource->IsUPeriodic();
    aNurbs->v_periodic    = aSource->IsVPeriodic();
    aNode->u_periodic     = aSource->IsUPeriodic();
    aNode->v_periodic     = aSource->IsVPeriodic();
    aNurbs->u_closed      = aSource->IsUClosed();
    aNurbs->v_closed      = aSource->IsVClosed();
    // A rational control point takes four numbers, the three coordinates and the weight; a plain
    // one takes three.
    aNurbs->vertex_dim    = static_cast<short> (isRational ? 4 : 3);
    aNurbs->surface_form  = 1;
    aNurbs->u_knot_type   = 1;
    aNurbs->v_knot_type   = 1;
    // The counts come from the opened surface, to agree with the poles and knots filled in below.
    aNurbs->n_u_vertices  = aSurface->NbUPoles();
    aNurbs->n_v_vertices  = aSurface->NbVPoles();

    const opencascade::handle<BSPLINE_VERTICES> aVertices = new BSPLINE_VERTICES();
    theGenerator->Bind (aVertices);
    aNurbs->bspline_vertices.SetEntity (aVertices);
    // U outermost: pole (i, j) is the ((i - 1) n_v + j)-th.
    const int aNbV = aSurface->NbVPoles();
    // The lambdas turn the running index k, from 1, back into a pole's row and column. With 3
    // poles in V, k = 5 gives row (5 - 1) / 3 + 1 = 2 and column (5 - 1) % 3 + 1 = 2, and indeed
    // (2 - 1) * 3 + 2 = 5.
    ParaWGGeom_NurbsHelper::FillVertices (
        *aVertices, aSurface->NbUPoles() * aNbV,
        [&aSurface, aNbV] (int k) { return aSurface->Pole ((k - 1) / aNbV + 1, (k - 1) % aNbV + 1); },
        [&aSurface, aNbV] (int k) { return aSurface->Weight ((k - 1) / aNbV + 1, (k - 1) % aNbV + 1); }, isRational, 3,
        theGenerator->UnitCoef());

    opencascade::handle<KNOT_SET>  aKnots;
    opencascade::handle<KNOT_MULT> aMults;
    aNurbs->n_u_knots = aSurface->NbUKnots();
    // The same two handles serve both directions, so the U nodes must be stored in aNurbs before
    // the V call reuses the handles.
    ParaWGGeom_NurbsHelper::Knots (L::Direction {*aSurface, true}, theGenerator, aKnots, aMults);
    aNurbs->u_knots.SetEntity (aKnots);
    aNurbs->u_knot_mult.SetEntity (aMults);
    aNurbs->n_v_knots = aSurface->NbVKnots();
    ParaWGGeom_NurbsHelper::Knots (L::Direction {*aSurface, false}, theGenerator, aKnots, aMults);
    aNurbs->v_knots.SetEntity (aKnots);
    aNurbs->v_knot_mult.SetEntity (aMults);

    // Surface drivers hand back a wrapper, not the bare node; a caller that needs the node itself
    // takes it with Surface(), as the pcurve driver does.
    theResult = new ParaWGGeom_Surface (aNode);
    ParaWGGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
