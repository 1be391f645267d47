#include <GTopo_FACEDriver.hxx>

#include <GTopo_TopoEntityDriverHelper.hxx>
#include <ParaGTopo_FACEHelper.hxx>
#include <ParaSchema_FACE.hxx>

#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Conic.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_HShape.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace velto {
namespace internal {

namespace {

//! A surface spun from a line (the cones, cylinders and hyperboloids a
//! modeller spins): its axis and line, found once for a face's edge points.
//! The kernel's projection finds no foot on such surfaces for points in
//! place.
class GTopo_FACEDriver_SpunLine
{
public:
    //! Whether theSurface is a surface of revolution of a line (trimmed or
    //! not); the line and axis are kept then.
    bool Find (const opencascade::handle<Geom_Surface>& theSurface)
    {
        const Geom_SurfaceOfRevolution* aSpun = dynamic_cast<const Geom_SurfaceOfRevolution*> (theSurface.get());
        if (!aSpun) {
            return false;
        }
        opencascade::handle<Geom_Curve> aBasis = aSpun->BasisCurve();
        while (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*> (aBasis.get())) {
            aBasis = aTrimmed->BasisCurve();
        }
        const Geom_Line* aLine = dynamic_cast<const Geom_Line*> (aBasis.get());
        if (!aLine) {
            return false;
        }
        myAxis   = aSpun->Axis().Direction().XYZ();
        myBase   = aSpun->Axis().Location().XYZ();
        myOrigin = aLine->Lin().Location().XYZ() - myBase;
        myDir    = aLine->Lin().Direction().XYZ();
        return true;
    }

    //! The distance from thePoint to the surface found, in the plane
    //! through the axis and the point.
    double Distance (const gp_Pnt& thePoint) const
    {
        const gp_XYZ& anAxis = myAxis;
        const gp_XYZ& anO    = myOrigin;
        const gp_XYZ& aDir   = myDir;
        const gp_XYZ  aW     = thePoint.XYZ() - myBase;
        const double  aH     = aW.Dot (anAxis);
        const double  aR     = (aW - anAxis * aH).Modulus();
        // The line's point of parameter t, in radius and height: the square
        // of the point's distance from there in their plane.
        const auto aSquare = [&] (double theT) {
            const gp_XYZ aQ      = anO + aDir * theT;
            const double aHeight = aQ.Dot (anAxis);
            const double aRadius = (aQ - anAxis * aHeight).Modulus();
            return (aR - aRadius) * (aR - aRadius) + (aH - aHeight) * (aH - aHeight);
        };
        // The nearest point lies within twice the point's distance from the
        // line and its radius of the line's point nearest to it (the point
        // turned about the axis moves by twice its radius at most): sampled
        // there, then narrowed down about the best sample.
        const double aNearest = (aW - anO).Dot (aDir);
        const double aReach   = 2. * ((aW - anO - aDir * aNearest).Modulus() + aR) + 1e-12;
        const int    THE_NB_SAMPLES = 400;
        double       aStep = 2. * aReach / THE_NB_SAMPLES, aBest = aNearest - aReach, aBestValue = aSquare (aBest);
        for (int i = 1; i <= THE_NB_SAMPLES; ++i) {
            const double aT     = aNearest - aReach + i * aStep;
            const double aValue = aSquare (aT);
            if (aValue < aBestValue) {
                aBest      = aT;
                aBestValue = aValue;
            }
        }
        for (int i = 0; i < 80 && aStep > 1e-15 * aReach; ++i) {
            aStep *= 0.5;
            for (const double aT : { aBest - aStep, aBest + aStep }) {
                const double aValue = aSquare (aT);
                if (aValue < aBestValue) {
                    aBest      = aT;
                    aBestValue = aValue;
                }
            }
        }
        return std::sqrt (aBestValue);
    }

private:
    gp_XYZ myAxis;   //!< the axis' direction
    gp_XYZ myBase;   //!< the axis' location
    gp_XYZ myOrigin; //!< the line's location, from the axis' location
    gp_XYZ myDir;    //!< the line's direction
};

//! Tells the edges of theResult on lines or conics that lie off its plane,
//! cylinder, cone, sphere, torus or spun line by more than the file's precision allows
//! (a coordinate of a point, a curve or the surface damaged), measured at
//! their ends and middle: the face is kept with a surface that does not pass
//! through its boundary, and the mesher misshapes or drops it (a plane's face
//! may still mesh along its edges). An edge on a curve of the surface lies on
//! it whatever its vertices; other curves and surfaces are not measured:
//! projecting onto them is costly and may find no foot for a point in place.
void GTopo_FACEDriver_TellEdgesOffSurface (const FACE&                              theFace,
                                           const opencascade::handle<Geom_Surface>& theSurface,
                                           const TopoDS_Face&                       theResult,
                                           Base_GeneratorV2&                        theGenerator)
{
    GTopo_FACEDriver_SpunLine aSpunLine;
    const bool                isSpunLine = aSpunLine.Find (theSurface);
    if (!theSurface->IsKind (STANDARD_TYPE (Geom_ElementarySurface)) && !isSpunLine) {
        return;
    }
    const double aCoef      = theGenerator.UnitCoef();
    const double aTolerance = std::isfinite (theFace.tolerance) && theFace.tolerance > 0. ? theFace.tolerance : 0.;
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (theResult, TopAbs_EDGE, anEdges);
    int    aNbOff = 0;
    double aMax   = 0.;
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge&              anEdge = TopoDS::Edge (anEdges (i));
        double                          aFirst = 0., aLast = 0.;
        opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        while (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*> (aCurve.get())) {
            aCurve = aTrimmed->BasisCurve();
        }
        if (aCurve.IsNull() || !(aCurve->IsKind (STANDARD_TYPE (Geom_Line)) || aCurve->IsKind (STANDARD_TYPE (Geom_Conic)))
            || !(std::isfinite (aFirst) && std::isfinite (aLast)) || std::abs (aFirst) > 1e100 || std::abs (aLast) > 1e100) {
            continue;
        }
        const double aLimit = aCoef * std::max (1e-5, 10. * aTolerance) + 10. * BRep_Tool::Tolerance (anEdge);
        double       anOff  = 0.;
        for (const double aParameter : { aFirst, 0.5 * (aFirst + aLast), aLast }) {
            const gp_Pnt aPoint    = aCurve->Value (aParameter);
            double       aDistance = HUGE_VAL;
            if (isSpunLine) {
                // A point that is not finite has no distance: it is off.
                aDistance = aSpunLine.Distance (aPoint);
                aDistance = aDistance >= 0. ? aDistance : HUGE_VAL;
            } else if (std::isfinite (aPoint.X()) && std::isfinite (aPoint.Y()) && std::isfinite (aPoint.Z())) {
                try {
                    GeomAPI_ProjectPointOnSurf aProjector (aPoint, theSurface);
                    if (aProjector.NbPoints() > 0) {
                        aDistance = aProjector.LowerDistance();
                    }
                } catch (const Standard_Failure&) {
                }
            }
            if (!(aDistance <= aLimit)) {
                anOff = std::max (anOff, aDistance);
            }
        }
        if (anOff > 0.) {
            ++aNbOff;
            aMax = std::max (aMax, anOff);
        }
    }
    if (aNbOff == 0) {
        return;
    }
    char aBy[64] = "some with no foot on it";
    if (std::isfinite (aMax)) {
        std::snprintf (aBy, sizeof (aBy), "by up to %.3g m", aMax / aCoef);
    }
    char aText[240];
    std::snprintf (aText, sizeof (aText), "%s: %d of its %d edges lie off its surface, %s: the face is misshapen or lost",
                   ParaBase_Entity::MessageName (theFace.Tag(), "FACE").c_str(), aNbOff, anEdges.Extent(), aBy);
    theGenerator.AddFail (opencascade::handle<Standard_Transient> (const_cast<FACE*> (&theFace)), aText);
}

} // namespace

const opencascade::handle<Standard_Type>& GTopo_FACEDriver::GetSourceType()
{
    return STANDARD_TYPE (FACE);
}

void GTopo_FACEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                              opencascade::handle<Standard_Transient>&       theResult,
                              Base_GeneratorV2*                              theGenerator) const
{
    const FACE&                             aFace = static_cast<const FACE&> (*theSource);
    opencascade::handle<Standard_Transient> aConverted;
    GTopo_TopoEntityDriver::PasteNode (aFace.surface.get(), aConverted, theGenerator, false);
    const opencascade::handle<BaseGGeom_Surface> aWrapper = opencascade::handle<BaseGGeom_Surface>::DownCast (aConverted);
    if (aWrapper.IsNull() || aWrapper->Surface().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate a surface");
        GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
        return;
    }
    // The first face takes the converted surface, every further one a copy
    // of its own, so that faces never share a surface object.
    const opencascade::handle<Geom_Surface> aShared = Algo_Surface::SurfaceForFace (aWrapper->Surface());
    const bool                              isCopy  = aWrapper->IncrementUseCount() + 1 > 1;
    opencascade::handle<Geom_Surface>       aSurface =
        isCopy ? opencascade::handle<Geom_Surface>::DownCast (aWrapper->Surface()->Copy()) : aWrapper->Surface();
    aSurface         = Algo_Surface::SurfaceForFace (aSurface);
    const bool isFlip = (aFace.sense == '-') != aWrapper->IsNormalReversed();
    const bool isNatural = ParaGTopo_FACEHelper::IsNaturallyBounded (aFace);
    TopoDS_Face aResult;
    if (!isNatural) {
        BRep_Builder().MakeFace (aResult, aSurface, 1e-7);
        if (isFlip) {
            aResult.Orientation (TopAbs_REVERSED);
        }
        TopoDS_Shape aTarget = aResult;
        if (!GTopo_TopoEntityDriverHelper::PasteSiblings (aFace.loop.get(), aTarget, theGenerator)) {
            theGenerator->AddFail (theSource, "Skipping face without subshapes");
            return;
        }
        aResult = TopoDS::Face (aTarget);
        GTopo_FACEDriver_TellEdgesOffSurface (aFace, aSurface, aResult, *theGenerator);
    } else {
        BRepBuilderAPI_MakeFace aMaker (aSurface, 1e-7);
        if (!aMaker.IsDone()) {
            theGenerator->AddFail (theSource, "Failed to translate a surface");
            GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
            return;
        }
        aResult = aMaker.Face();
        if (isFlip) {
            aResult.Reverse();
        }
    }
    if (isCopy) {
        // The halfedges stored this face's pcurves on the shared surface.
        ParaGTopo_FACEHelper::CopySurface (aShared, TopLoc_Location(), aSurface, TopLoc_Location(), theSource,
                                           static_cast<int64_t> (reinterpret_cast<intptr_t> (&aFace)), aFace.loop.get(),
                                           theGenerator);
    }
    if (!isNatural && aSurface->IsKind (STANDARD_TYPE (Geom_SphericalSurface))) {
        ParaGTopo_FACEHelper::FixSpherePoles (aSurface, isFlip, 1e-7, aResult);
    }
    theResult = new TopoDS_HShape (aResult);
    GTopo_TopoEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
