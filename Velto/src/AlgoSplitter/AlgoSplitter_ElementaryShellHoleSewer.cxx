/*
 * Replaces an open piece lying on a cylinder, cone or torus with a newly built primitive shell.
 * Each Sew first has AlgoSplitter_ElementaryExtent::Compute pick a reference face on the hole's
 * wire and measure the U and V range of the faces on that surface. It then turns the range into
 * sizes, a frame and an angle, and finally gives the primitive the orientation of the reference
 * face. Compute has to succeed before the other members mean anything; when it fails, the hole's
 * own shell is returned. Left-handed positions need extra steps because the primitive's frame is
 * right-handed.
 */
#include <AlgoSplitter_ElementaryShellHoleSewer.hxx>

#include <AlgoSplitter_Helper.hxx>

#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

const double THE_ELEMENTARY_TWO_PI = 6.283185307179586;

//! What the three kinds share: the reference face and surface, and the
//! parameter box of the faces on that surface.
template <typename Kind>
struct AlgoSplitter_ElementaryExtent
{
    TopoDS_Face              Face;
    boost::intrusive_ptr<Kind> Surface;
    gp_Ax3                   Position;
    bool                     IsRightHanded = true;
    double                   UMin = 0., UMax = 0., VMin = 0., VMax = 0.;

    // The reference is the first face listed for a wire edge, taken from the first edge where that
    // face lies on the wanted kind of surface. Returns false if there is no such edge, or if no
    // face on the surface has a pcurve to measure.
    bool Compute (const AlgoSplitter_MappedHole& theHole)
    {
        for (TopExp_Explorer anExp (theHole.Wire(), TopAbs_EDGE); anExp.More() && !Surface; anExp.Next()) {
            const AlgoTopo_FaceVector& aFaces = (*theHole.Map())[TopoDS::Edge (anExp.Current())];
            if (!aFaces.empty()) {
                Surface = boost::dynamic_pointer_cast<Kind> (AlgoSplitter_Helper::ExtractSurface (aFaces.front()));
                Face = aFaces.front();
            }
        }
        if (!Surface) {
            return false;
        }
        Position = Surface->Position();
        // A gp_Ax3 may be left-handed, and then X cross Y points against the main direction and
        // this product is negative.
        IsRightHanded = Position.XDirection().Crossed (Position.YDirection()).Dot (Position.Direction()) > 0.;
        Bnd_Box2d aBox;
        for (TopoDS_Iterator anIt (theHole.Shell()); anIt.More(); anIt.Next()) {
            const TopoDS_Face& aFace = TopoDS::Face (anIt.Value());
            const boost::intrusive_ptr<Kind> aSurface = boost::dynamic_pointer_cast<Kind> (AlgoSplitter_Helper::ExtractSurface (aFace));
            // Faces on other surfaces, such as planar ends, must not widen the range, since their
            // parameters mean something else.
            if (!aSurface || !AlgoSplitter_Helper::SurfaceComparer (Surface, aSurface)) {
                continue;
            }
            // The face's U onto the reference's: the angle between their X
            // directions about the axis.
            const double aShift =
              aSurface->Position().XDirection().IsEqual (Position.XDirection(), 1e-12)
                ? 0.
                : aSurface->Position().XDirection().AngleWithRef (Position.XDirection(), Position.Direction());
            const TopoDS_Wire anOuter = BRepTools::OuterWire (aFace);
            for (TopoDS_Iterator anEdgeIt (anOuter); anEdgeIt.More(); anEdgeIt.Next()) {
                double f = 0., l = 0.;
                const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (TopoDS::Edge (anEdgeIt.Value()), aFace, f, l);
                if (aPCurve.IsNull()) {
                    continue;
                }
                // With a right-handed position, a face whose X direction is pi/6 ahead of the
                // reference has a shift of -pi/6, so its curve moves by +pi/6 and its U = 0 lands
                // on the reference's pi/6. Translated returns a copy, which leaves the edge's own
                // pcurve as it was.
                const opencascade::handle<Geom2d_Curve> aMoved =
                  opencascade::handle<Geom2d_Curve>::DownCast (aPCurve->Translated (gp_Vec2d (-aShift, 0.)));
                // The box grows over all matching faces: halves covering 0 to pi and pi to 2 pi
                // add up to a full turn.
                BndLib_Add2dCurve::Add (aMoved, f, l, 1e-9, aBox);
            }
        }
        // Reading the bounds of a void box would raise an exception.
        if (aBox.IsVoid()) {
            return false;
        }
        // Each bound 0.001 wider: the curve additions set the gap of their
        // own tolerance, so the widening comes last.
        aBox.SetGap (0.001);
        aBox.Get (UMin, VMin, UMax, VMax);
        return true;
    }

    // The measured range includes the widening, so a closed face measures about 2 pi + 0.002. The
    // 0.01 of slack also lets a range that falls slightly short count as closed.
    bool IsFullTurn (double theMin, double theMax) const { return theMax - theMin > THE_ELEMENTARY_TWO_PI - 0.01; }

    // A closed range gives exactly 2 pi, without the widening, so the primitive doesn't overlap
    // itself.
    double Angle() const { return IsFullTurn (UMin, UMax) ? THE_ELEMENTARY_TWO_PI : UMax - UMin; }

    //! The primitive's frame on the reference axis at theOffset along the
    //! main direction, its X direction turned to where the range starts.
    gp_Ax2 Frame (const gp_Dir& theMain, double theOffset) const
    {
        // The double cross product keeps the part of the reference X direction that is
        // perpendicular to theMain.
        const gp_Dir anX = gp_Dir (gp_Vec (theMain).Crossed (gp_Vec (Position.XDirection()).Crossed (gp_Vec (theMain))));
        gp_Trsf aRotation;
        aRotation.SetRotation (Position.Axis(), UMin);
        const gp_Dir aY = gp_Dir (gp_Vec (theMain).Crossed (gp_Vec (anX)));
        const gp_Dir aRotatedX = anX.Transformed (aRotation), aRotatedY = aY.Transformed (aRotation);
        const gp_Pnt aLocation = Position.Location().Translated (gp_Vec (Position.Direction()) * theOffset);
        // gp_Ax2 is right-handed, so the main direction is rebuilt as X cross Y, which comes back
        // to theMain because the rotation is about the same axis.
        return gp_Ax2 (aLocation, gp_Dir (gp_Vec (aRotatedX).Crossed (gp_Vec (aRotatedY))), aRotatedX);
    }

    // A REVERSED reference face, as on the wall of a hole, turns the whole primitive inside out. A
    // left-handed position already flips the surface's natural normal compared with the
    // right-handed primitive, so there the face's orientation is reversed before it is composed.
    TopoDS_Shell Oriented (const TopoDS_Shell& theShell) const
    {
        const TopAbs_Orientation aFace = IsRightHanded ? Face.Orientation() : TopAbs::Reverse (Face.Orientation());
        return TopoDS::Shell (theShell.Oriented (TopAbs::Compose (theShell.Orientation(), aFace)));
    }
};

} // namespace

TopoDS_Shell AlgoSplitter_ElementaryShellHoleSewer::Sew (const AlgoSplitter_CylinderHole& theHole)
{
    AlgoSplitter_ElementaryExtent<Geom_CylindricalSurface> anExtent;
    if (!anExtent.Compute (theHole)) {
        return theHole.Shell();
    }
    double aVMin = anExtent.VMin, aVMax = anExtent.VMax;
    gp_Dir aMain = anExtent.Position.Direction();
    if (!anExtent.IsRightHanded) {
        aMain.Reverse();
        // With the main direction reversed, V changes sign and its ends trade places. A range of 2
        // to 5 becomes -5 to -2, the offset below is 5, and the height of 3 runs back from 5 to 2.
        aVMin = -anExtent.VMax;
        aVMax = -anExtent.VMin;
    }
    // The offset is along the reference direction: V runs against the main
    // direction of a left-handed position.
    const double anOffset = anExtent.IsRightHanded ? aVMin : -aVMin;
    const gp_Ax2 aFrame = anExtent.Frame (aMain, anOffset);
    const TopoDS_Shell aShell =
      BRepPrimAPI_MakeCylinder (aFrame, anExtent.Surface->Radius(), aVMax - aVMin, anExtent.Angle()).Shell();
    return anExtent.Oriented (aShell);
}

TopoDS_Shell AlgoSplitter_ElementaryShellHoleSewer::Sew (const AlgoSplitter_ConeHole& theHole)
{
    AlgoSplitter_ElementaryExtent<Geom_ConicalSurface> anExtent;
    if (!anExtent.Compute (theHole)) {
        return theHole.Shell();
    }
    const double anAlpha = anExtent.Surface->SemiAngle(), aRef = anExtent.Surface->RefRadius();
    // V on a cone is measured along the slant, so the radius changes by V times the sine and the
    // height by V times the cosine. A half angle of 30 degrees, a reference radius of 2 and V from
    // 0 to 4 give radii 2 and 4 and a height of about 3.46.
    double aR1 = aRef + std::sin (anAlpha) * anExtent.VMin, aR2 = aRef + std::sin (anAlpha) * anExtent.VMax;
    const double aHeight = std::cos (anAlpha) * (anExtent.VMax - anExtent.VMin);
    double aVMin = anExtent.VMin;
    gp_Dir aMain = anExtent.Position.Direction();
    if (!anExtent.IsRightHanded) {
        aMain.Reverse();
        aVMin = -anExtent.VMax;
        // The reversed primitive starts at the old upper end, so the radii must be exchanged
        // together with the direction.
        std::swap (aR1, aR2);
    }
    const double anOffset = (anExtent.IsRightHanded ? 1. : -1.) * std::cos (anAlpha) * aVMin;
    const gp_Ax2 aFrame = anExtent.Frame (aMain, anOffset);
    // A base radius below 0.01, including a negative one from a range that passes the apex,
    // becomes 0.01, so the primitive starts with a small disk there instead of a point.
    const TopoDS_Shell aShell = BRepPrimAPI_MakeCone (aFrame, aR1 < 0.01 ? 0.01 : aR1, aR2, aHeight, anExtent.Angle()).Shell();
    return anExtent.Oriented (aShell);
}

TopoDS_Shell AlgoSplitter_ElementaryShellHoleSewer::Sew (const AlgoSplitter_TorusHole& theHole)
{
    AlgoSplitter_ElementaryExtent<Geom_ToroidalSurface> anExtent;
    if (!anExtent.Compute (theHole)) {
        return theHole.Shell();
    }
    double a1 = anExtent.VMin, a2 = anExtent.VMax;
    if (anExtent.IsFullTurn (anExtent.VMin, anExtent.VMax)) {
        a1 = 0.;
        a2 = THE_ELEMENTARY_TWO_PI;
    }
    double anAngle = THE_ELEMENTARY_TWO_PI;
    if (!anExtent.IsFullTurn (anExtent.UMin, anExtent.UMax)) {
        anAngle = anExtent.UMax - anExtent.UMin;
        // The sine of V gives a tube point's height over the torus plane. On a partial turn the
        // section is kept if its end lies more than 0.001 higher than its start, in units of the
        // minor radius: 0 to pi/2 is kept, while 0 to pi ends level with its start and becomes the
        // full tube.
        if (std::sin (a2) - 0.001 <= std::sin (a1)) {
            a1 = 0.;
            a2 = THE_ELEMENTARY_TWO_PI;
        }
    }
    gp_Dir aMain = anExtent.Position.Direction();
    if (!anExtent.IsRightHanded) {
        aMain.Reverse();
        // Reversing the axis mirrors the section, so 0 to pi/2 becomes -pi/2 to 0. The new start
        // is saved first because a2 is overwritten before a1 is set.
        const double aFirst = -a2;
        a2 = -a1;
        a1 = aFirst;
    }
    const gp_Ax2 aFrame = anExtent.Frame (aMain, 0.);
    const TopoDS_Shell aShell =
      BRepPrimAPI_MakeTorus (aFrame, anExtent.Surface->MajorRadius(), anExtent.Surface->MinorRadius(), a1, a2, anAngle).Shell();
    return anExtent.Oriented (aShell);
}

} // namespace internal
} // namespace velto
