/*
 * Puts points back on a face's surface and supplies the surface normals for Netgen's surface
 * optimisation. Both Project overloads search for the UV of a point, one from scratch and one from
 * a known UV, and finish in Projected, which fills the outputs and judges the distance. The
 * surface tool remembers the gap of its latest search, so calls sharing one object must not
 * overlap.
 */
#include <NetgenAlgo_Optimize2d.hxx>

#include <BRep_Tool.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include <limits>

namespace velto {
namespace internal {

namespace {

const double THE_OPTIMIZE2D_PRECISION = 1e-7;
// Largest accepted distance between a point and the surface, in model units. When a search from a
// known UV ends farther away than this, ShapeAnalysis_Surface searches again from scratch.
const double THE_OPTIMIZE2D_MAX_GAP   = 1.0;

} // namespace

// The surface carries the face's location but not its orientation, so the reversal is kept
// separately for Normal.
NetgenAlgo_Optimize2d::NetgenAlgo_Optimize2d (const TopoDS_Face& theFace)
    : mySurface (new ShapeAnalysis_Surface (BRep_Tool::Surface (theFace))),
      myIsReversed (theFace.Orientation() == TopAbs_REVERSED)
{}

bool NetgenAlgo_Optimize2d::Project (const netgen::Point<3>& thePoint, netgen::Point<3>& theResult,
                                     netgen::PointGeomInfo& theInfo, bool theEvaluate) const
{
    // Copying the coordinates first lets callers pass the same object as thePoint and theResult,
    // as ProjectPoint does.
    const gp_Pnt aPoint (thePoint (0), thePoint (1), thePoint (2));
    return Projected (mySurface->ValueOfUV (aPoint, THE_OPTIMIZE2D_PRECISION), theResult, theInfo, theEvaluate);
}

bool NetgenAlgo_Optimize2d::Project (const netgen::Point<3>& thePoint, const netgen::PointGeomInfo& theStart,
                                     netgen::Point<3>& theResult, netgen::PointGeomInfo& theInfo, bool theEvaluate) const
{
    const gp_Pnt aPoint (thePoint (0), thePoint (1), thePoint (2));
    return Projected (mySurface->NextValueOfUV (gp_Pnt2d (theStart.u, theStart.v), aPoint, THE_OPTIMIZE2D_PRECISION,
                                                THE_OPTIMIZE2D_MAX_GAP),
                      theResult, theInfo, theEvaluate);
}

// Must directly follow the search that produced theUV, because Gap belongs to that search. The
// outputs are written even when the result is false: with a gap of 1.5 the point still moves.
bool NetgenAlgo_Optimize2d::Projected (const gp_Pnt2d& theUV, netgen::Point<3>& theResult, netgen::PointGeomInfo& theInfo,
                                       bool theEvaluate) const
{
    theInfo.u = theUV.X();
    theInfo.v = theUV.Y();
    if (theEvaluate) {
        const gp_Pnt anOn = mySurface->Value (theUV);
        theResult = netgen::Point<3> (anOn.X(), anOn.Y(), anOn.Z());
    }
    return mySurface->Gap() <= THE_OPTIMIZE2D_MAX_GAP;
}

void NetgenAlgo_Optimize2d::ProjectPoint (int, netgen::Point<3>& thePoint) const
{
    netgen::PointGeomInfo anInfo;
    anInfo.trignum = -1;
    Project (thePoint, thePoint, anInfo, true);
}

// The u and v passed in are the start of the search, so the caller must have set them; they are
// then overwritten.
int NetgenAlgo_Optimize2d::ProjectPointGI (int, netgen::Point<3>& thePoint, netgen::PointGeomInfo& theInfo) const
{
    const netgen::PointGeomInfo aStart = theInfo;
    return Project (thePoint, aStart, thePoint, theInfo, true) ? 1 : 0;
}

// A point given with two surface numbers stays where it is.
void NetgenAlgo_Optimize2d::ProjectPoint2 (int, int, netgen::Point<3>&) const
{}

int NetgenAlgo_Optimize2d::CalcPointGeomInfo (int, netgen::PointGeomInfo& theInfo, const netgen::Point<3>& thePoint) const
{
    netgen::Point<3> anUnused;
    return Project (thePoint, anUnused, theInfo, false) ? 1 : 0;
}

void NetgenAlgo_Optimize2d::Normal (const netgen::PointGeomInfo& theInfo, netgen::Vec<3>& theNormal) const
{
    gp_Pnt aPoint;
    gp_Vec aDU, aDV;
    mySurface->Surface()->D1 (theInfo.u, theInfo.v, aPoint, aDU, aDV);
    gp_Vec aNormal = aDU.Crossed (aDV);
    // Where the derivatives are parallel or one vanishes, as at a sphere's pole, the product is
    // about zero and Normalize would throw; the vector then stays unscaled.
    if (aNormal.SquareMagnitude() > std::numeric_limits<double>::min()) {
        aNormal.Normalize();
    }
    // Derivatives (2,0,0) and (0,3,0) give (0,0,1), or (0,0,-1) on a reversed face.
    if (myIsReversed) {
        aNormal.Reverse();
    }
    theNormal = netgen::Vec<3> (aNormal.X(), aNormal.Y(), aNormal.Z());
}

// Relies on the UV in theInfo alone, so it must already match the point; the overload below
// searches for it instead.
void NetgenAlgo_Optimize2d::GetNormalVector (int, const netgen::Point<3>&, netgen::PointGeomInfo& theInfo,
                                             netgen::Vec<3>& theNormal) const
{
    Normal (theInfo, theNormal);
}

void NetgenAlgo_Optimize2d::GetNormalVector (int, const netgen::Point<3>& thePoint, netgen::Vec<3>& theNormal) const
{
    netgen::PointGeomInfo anInfo;
    netgen::Point<3>      anUnused;
    Project (thePoint, anUnused, anInfo, false);
    Normal (anInfo, theNormal);
}

} // namespace internal
} // namespace velto
