/*
 * Provides the stateless tests and small constructions on which the hole classification rests.
 * Geometry is first taken off faces and edges with its trimming wrappers stripped, so that callers
 * can check the kind of the bare surface or curve. Comparisons of directions, planes and lines
 * then go through AreParallel and the two file-wide tolerances, while topological comparisons use
 * IsSame or hashed shapes and so ignore orientation. Containment is judged on bounding boxes taken
 * in a chosen coordinate system.
 */
#include <AlgoSplitter_Helper.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <TopAbs.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace velto {
namespace internal {

namespace {

// Lengths and radians respectively. The linear value also serves as the smallest usable normal
// length in IsFaceConnectionSmooth, so changing it affects more than distances.
const double THE_SPLITTER_LINEAR = 1e-7;
const double THE_SPLITTER_ANGULAR = 1e-12;

// IsCoaxial wants the directions to agree, so axes pointing opposite ways fail here although
// AreParallel accepts them.
bool AlgoSplitter_HelperCoaxial (const Geom_ElementarySurface& theFirst, const Geom_ElementarySurface& theSecond)
{
    return theFirst.Axis().IsCoaxial (theSecond.Axis(), THE_SPLITTER_ANGULAR, THE_SPLITTER_LINEAR);
}

} // namespace

// Where each origin lies along the common axis does not matter, because a cylinder is unbounded
// along it. Neither pointer may be null.
bool AlgoSplitter_Helper::SurfaceComparer (boost::intrusive_ptr<Geom_CylindricalSurface> theFirst,
                                           boost::intrusive_ptr<Geom_CylindricalSurface> theSecond)
{
    return AlgoSplitter_HelperCoaxial (*theFirst, *theSecond)
        && std::abs (theFirst->Radius() - theSecond->Radius()) < THE_SPLITTER_LINEAR;
}

bool AlgoSplitter_Helper::SurfaceComparer (boost::intrusive_ptr<Geom_ConicalSurface> theFirst,
                                           boost::intrusive_ptr<Geom_ConicalSurface> theSecond)
{
    return AlgoSplitter_HelperCoaxial (*theFirst, *theSecond)
        && std::abs (theFirst->RefRadius() - theSecond->RefRadius()) < THE_SPLITTER_LINEAR
        && std::abs (theFirst->SemiAngle() - theSecond->SemiAngle()) < THE_SPLITTER_ANGULAR;
}

bool AlgoSplitter_Helper::SurfaceComparer (boost::intrusive_ptr<Geom_ToroidalSurface> theFirst,
                                           boost::intrusive_ptr<Geom_ToroidalSurface> theSecond)
{
    return AlgoSplitter_HelperCoaxial (*theFirst, *theSecond)
        && std::abs (theFirst->MajorRadius() - theSecond->MajorRadius()) < THE_SPLITTER_LINEAR
        && std::abs (theFirst->MinorRadius() - theSecond->MinorRadius()) < THE_SPLITTER_LINEAR;
}

// The angle between two directions lies between 0 and pi, so opposite directions give pi and pass
// through the second condition.
bool AlgoSplitter_Helper::AreParallel (const gp_Dir& theFirst, const gp_Dir& theSecond)
{
    const double anAngle = theFirst.Angle (theSecond);
    return anAngle <= THE_SPLITTER_ANGULAR || M_PI - anAngle <= THE_SPLITTER_ANGULAR;
}

// Neither box may be void, since Bnd_Box::Get throws on one. The slack lets a box touch or barely
// exceed the outer one: a lower bound of -5e-8 still fits in a box that starts at 0.
bool AlgoSplitter_Helper::DoesFirstBndBoxContainTheSecond (const Bnd_Box& theFirst, const Bnd_Box& theSecond)
{
    double x1, y1, z1, X1, Y1, Z1, x2, y2, z2, X2, Y2, Z2;
    theFirst.Get (x1, y1, z1, X1, Y1, Z1);
    theSecond.Get (x2, y2, z2, X2, Y2, Z2);
    const double t = THE_SPLITTER_LINEAR;
    return x2 >= x1 - t && y2 >= y1 - t && z2 >= z1 - t && X2 <= X1 + t && Y2 <= Y1 + t && Z2 <= Z1 + t;
}

// Normals may be opposite, so two planes that differ only in their facing side coincide.
bool AlgoSplitter_Helper::DoPlanesCoincideInSpace (const gp_Pln& theFirst, const gp_Pln& theSecond)
{
    if (!AreParallel (theFirst.Axis().Direction(), theSecond.Axis().Direction())) {
        return false;
    }
    gp_Trsf aTrsf;
    // This transformation takes world coordinates into the first plane's own system, where Z is
    // the signed distance from that plane. Once the planes are known to be parallel, one point of
    // the second is enough.
    aTrsf.SetTransformation (theFirst.Position());
    return std::abs (theSecond.Location().Transformed (aTrsf).Z()) < THE_SPLITTER_LINEAR;
}

bool AlgoSplitter_Helper::DoLinesCoincideInSpace (const gp_Lin& theFirst, const gp_Lin& theSecond)
{
    if (!AreParallel (theFirst.Direction(), theSecond.Direction())) {
        return false;
    }
    // Crossing the vector between the two origins with a unit direction gives the distance between
    // the parallel lines, however far apart the origins lie along them.
    const gp_Vec aDelta (theSecond.Location(), theFirst.Location());
    return aDelta.Crossed (gp_Vec (theSecond.Direction())).Magnitude() < THE_SPLITTER_LINEAR;
}

// The explorer visits only shapes of the sub-shape's type, so theSubshape must not be null. When
// both have the same type, the shape itself is the candidate.
bool AlgoSplitter_Helper::DoesShapeContainTheSameSubshape (const TopoDS_Shape& theShape, const TopoDS_Shape& theSubshape)
{
    for (TopExp_Explorer anExp (theShape, theSubshape.ShapeType()); anExp.More(); anExp.Next()) {
        if (anExp.Current().IsSame (theSubshape)) {
            return true;
        }
    }
    return false;
}

TopoDS_Shape AlgoSplitter_Helper::GetSameProperSubshape (const TopoDS_Shape& theShape, const TopoDS_Shape& theSubshape)
{
    // Orientation is not accumulated, so the result carries the one stored in the parent, which
    // MakeHoleFillingFace needs. Location is accumulated because IsSame compares it.
    for (TopoDS_Iterator anIt (theShape, Standard_False, Standard_True); anIt.More(); anIt.Next()) {
        if (anIt.Value().IsSame (theSubshape)) {
            return anIt.Value();
        }
    }
    return TopoDS_Shape();
}

// Counts the children of the first shape up and those of the second down, so repeats matter, as
// with a seam edge occurring twice in a wire. For a, a, b against a, b, b the counts end at 1 and
// -1, and the shapes differ. Two shapes without children are the same.
bool AlgoSplitter_Helper::AreSubshapesTheSame (const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond)
{
    std::unordered_map<TopoDS_Shape, int, VeltoHash<TopoDS_Shape>, VeltoEqual<TopoDS_Shape>> aCounts;
    for (TopoDS_Iterator anIt (theFirst); anIt.More(); anIt.Next()) {
        ++aCounts[anIt.Value()];
    }
    for (TopoDS_Iterator anIt (theSecond); anIt.More(); anIt.Next()) {
        const auto aFound = aCounts.find (anIt.Value());
        if (aFound == aCounts.end()) {
            return false;
        }
        --aFound->second;
    }
    return std::all_of (aCounts.begin(), aCounts.end(), [] (const auto& theCount) { return theCount.second == 0; });
}

boost::intrusive_ptr<Geom_Surface> AlgoSplitter_Helper::ExtractSurface (const TopoDS_Face& theFace)
{
    opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    // Trimmed surfaces can be nested, hence a loop rather than a single step.
    while (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*> (aSurface.get())) {
        aSurface = aTrimmed->BasisSurface();
    }
    // The returned pointer takes its own reference while the local handle still holds the surface,
    // so a transformed copy made for a located face survives the return.
    return boost::intrusive_ptr<Geom_Surface> (aSurface.get());
}

// The returned range is still that of the edge, not of the whole basis curve, so callers must stay
// within theFirst and theLast. On a seam, the edge's orientation decides which of its two curves
// is given.
boost::intrusive_ptr<Geom2d_Curve> AlgoSplitter_Helper::ExtractPCurve (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                                      double& theFirst, double& theLast)
{
    opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (theEdge, theFace, theFirst, theLast);
    while (const Geom2d_TrimmedCurve* aTrimmed = dynamic_cast<const Geom2d_TrimmedCurve*> (aCurve.get())) {
        aCurve = aTrimmed->BasisCurve();
    }
    return boost::intrusive_ptr<Geom2d_Curve> (aCurve.get());
}

// Gives null for an edge without a 3D curve, such as a degenerated one; callers must check before
// evaluating it.
boost::intrusive_ptr<Geom_Curve> AlgoSplitter_Helper::ExtractCurve (const TopoDS_Edge& theEdge, double& theFirst, double& theLast)
{
    opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, theFirst, theLast);
    while (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*> (aCurve.get())) {
        aCurve = aTrimmed->BasisCurve();
    }
    return boost::intrusive_ptr<Geom_Curve> (aCurve.get());
}

boost::intrusive_ptr<Geom_Curve> AlgoSplitter_Helper::ExtractCurve (const TopoDS_Edge& theEdge, double& theFirst)
{
    double aLast = 0.;
    return ExtractCurve (theEdge, theFirst, aLast);
}

boost::intrusive_ptr<Geom_Curve> AlgoSplitter_Helper::ExtractCurve (const TopoDS_Edge& theEdge)
{
    double aFirst = 0., aLast = 0.;
    return ExtractCurve (theEdge, aFirst, aLast);
}

// Compares the surface normals of both faces at the two ends of the edge only; the stretch between
// them is not sampled. Opposite normals count as parallel, so the direction in which each surface
// is parametrized has no influence.
bool AlgoSplitter_Helper::IsFaceConnectionSmooth (const TopoDS_Face& theFirst, const TopoDS_Face& theSecond, const TopoDS_Edge& theEdge)
{
    const boost::intrusive_ptr<Geom_Surface> aSurfaces[2] = { ExtractSurface (theFirst), ExtractSurface (theSecond) };
    if (!aSurfaces[0] || !aSurfaces[1]) {
        return false;
    }
    // The placed surfaces are evaluated at the parameters of the faces' own.
    gp_Pnt2d anUV[2][2];
    BRep_Tool::UVPoints (theEdge, theFirst, anUV[0][0], anUV[0][1]);
    BRep_Tool::UVPoints (theEdge, theSecond, anUV[1][0], anUV[1][1]);
    gp_Pnt aPoints[2][2];
    gp_Vec aNormals[2][2];
    for (int aFace = 0; aFace < 2; ++aFace) {
        for (int anEnd = 0; anEnd < 2; ++anEnd) {
            gp_Vec aDU, aDV;
            aSurfaces[aFace]->D1 (anUV[aFace][anEnd].X(), anUV[aFace][anEnd].Y(), aPoints[aFace][anEnd], aDU, aDV);
            // The cross product of the partial derivatives is normal to the surface, but its
            // length depends on the parametrization and can vanish, as at a cone's apex.
            aNormals[aFace][anEnd] = aDU.Crossed (aDV);
        }
    }
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices (theEdge, aV1, aV2);
    // The larger tolerance of the two end vertices decides whether two points are the same end; a
    // missing vertex is skipped.
    double aTolerance = 0.;
    for (const TopoDS_Vertex& aVertex : { aV1, aV2 }) {
        if (!aVertex.IsNull()) {
            aTolerance = std::max (aTolerance, BRep_Tool::Tolerance (aVertex));
        }
    }
    // If the first points lie apart, the faces list the ends in opposite order. Swapping the
    // normals of one face pairs them by location; the points are not read again, so they stay as
    // they are.
    if (aPoints[0][0].Distance (aPoints[1][0]) > aTolerance) {
        std::swap (aNormals[0][0], aNormals[0][1]);
    }
    for (int aFace = 0; aFace < 2; ++aFace) {
        for (int anEnd = 0; anEnd < 2; ++anEnd) {
            // Building a gp_Dir from a zero vector throws, so ends without a usable normal must be
            // caught before the comparison below. Such an edge counts as not smooth.
            if (aNormals[aFace][anEnd].Magnitude() < THE_SPLITTER_LINEAR) {
                return false;
            }
        }
    }
    for (int anEnd = 0; anEnd < 2; ++anEnd) {
        if (!AreParallel (gp_Dir (aNormals[0][anEnd]), gp_Dir (aNormals[1][anEnd]))) {
            return false;
        }
    }
    return true;
}

Bnd_Box AlgoSplitter_Helper::GetPreferredCSLocalShapeBndBox (const TopoDS_Shape& theShape, const gp_Ax3& theSystem)
{
    // The shape placed in the local coordinates, not copied: a rigid
    // transformation is a location, and the box of a located shape is that
    // of its transformed geometry.
    gp_Trsf aTrsf;
    aTrsf.SetTransformation (theSystem);
    Bnd_Box aBox;
    // The last argument lets a triangulation stored in the shape be used for the box, which then
    // follows the mesh instead of the exact surfaces.
    BRepBndLib::Add (theShape.Moved (TopLoc_Location (aTrsf)), aBox, Standard_True);
    return aBox;
}

// Compares boxes, not the shapes themselves, so the answer depends on how theSystem is turned. An
// inner shape lying in the notch of an L-shaped outer one still counts as inside.
bool AlgoSplitter_Helper::IsShapeInside (const TopoDS_Shape& theOuter, const TopoDS_Shape& theInner, const gp_Ax3& theSystem)
{
    return DoesFirstBndBoxContainTheSecond (GetPreferredCSLocalShapeBndBox (theOuter, theSystem),
                                            GetPreferredCSLocalShapeBndBox (theInner, theSystem));
}

// Each box is computed once and tested both ways; equal boxes pass.
bool AlgoSplitter_Helper::IsOneShapeInsideAnother (const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond, const gp_Ax3& theSystem)
{
    const Bnd_Box aFirst = GetPreferredCSLocalShapeBndBox (theFirst, theSystem);
    const Bnd_Box aSecond = GetPreferredCSLocalShapeBndBox (theSecond, theSystem);
    return DoesFirstBndBoxContainTheSecond (aFirst, aSecond) || DoesFirstBndBoxContainTheSecond (aSecond, aFirst);
}

// Neighbouring faces must run along a shared edge in opposite directions, so the new face has to
// use the free boundary against its own sense. Face() throws if no face could be built.
TopoDS_Face AlgoSplitter_Helper::MakeHoleFillingFace (const opencascade::handle<Geom_Surface>& theSurface, const TopoDS_Wire& theWire)
{
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace (theSurface, theWire, Standard_True).Face();
    // The face builder may have reversed the wire to enclose the bounded side, so the stored
    // orientation is read back. If theWire and the stored wire are both forward, the face is
    // reversed and the wire then runs backward in it; if the stored one is already reversed,
    // nothing changes.
    const TopoDS_Shape aStored = GetSameProperSubshape (aFace, theWire);
    if (!aStored.IsNull() && aStored.Orientation() == theWire.Orientation()) {
        aFace.Orientation (TopAbs::Reverse (aFace.Orientation()));
    }
    return aFace;
}

} // namespace internal
} // namespace velto
