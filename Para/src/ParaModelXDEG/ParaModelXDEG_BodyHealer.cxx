#include <ParaModelXDEG_BodyHealer.hxx>

#include <ParaModelXDEG_PCurveBuilder.hxx>
#include <ParaBase_CombinedEntityVisitor.hxx>
#include <ParaBase_EntityVisitorHelper.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_FACE.hxx>

#include <Algo_FixShape.hxx>
#include <Algo_PCurveRefiner.hxx>
#include <Base_GeneratorHelper.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_Curve.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_Surface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The healing tolerance of a body: its linear resolution in kernel units.
double ParaModelXDEG_HealingTolerance (const BODY& theBody, double theUnitCoef)
{
    const double aTolerance = theBody.res_linear * theUnitCoef;
    return std::isfinite (aTolerance) && aTolerance > 0.0 ? aTolerance : 1e-7;
}

//! Whether the healed face (or faces) that theFace became lies on the left
//! of theFace's edges, as the loops of the file put it: just beside the
//! middle of an edge, on the side its fin faces, there must be face. Most
//! edges' side points falling outside means the boundary was placed on the
//! wrong side of the seam, or the loop was turned round. At most a dozen
//! edges, spread over the face's, are measured.
bool ParaModelXDEG_IsOnLoopsLeft (const TopoDS_Face& theFace, const TopoDS_Shape& theHealed)
{
    TopLoc_Location                         aLocation;
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace, aLocation);
    const gp_Trsf                           aPlacement = aLocation.Transformation();
    std::vector<TopoDS_Face>                aHealed;
    for (TopExp_Explorer anExp (theHealed, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aHealed.push_back (TopoDS::Face (anExp.Current()));
    }
    if (aHealed.empty()) {
        return true; // a face healing removed is told by healing
    }
    // A face turned over (by the repair of a shell's orientation) has the
    // other side of the surface outward: the loops' side no longer holds.
    for (const TopoDS_Face& aFace : aHealed) {
        TopLoc_Location aHealedLocation;
        if (BRep_Tool::Surface (aFace, aHealedLocation) == aSurface && aFace.Orientation() != theFace.Orientation()) {
            return false;
        }
    }
    // An edge the face uses twice (a seam, a slit) has the face on both
    // sides: it tells nothing.
    TopTools_IndexedMapOfShape aUsed, aTwice;
    for (TopExp_Explorer anEdgeExp (theFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
        if (aUsed.Contains (anEdgeExp.Current())) {
            aTwice.Add (anEdgeExp.Current());
        }
        aUsed.Add (anEdgeExp.Current());
    }
    std::vector<std::pair<double, double>> aHealedUV;
    double aBox[4] = { HUGE_VAL, -HUGE_VAL, HUGE_VAL, -HUGE_VAL };
    for (const TopoDS_Face& aFace : aHealed) {
        double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
        BRepTools::UVBounds (aFace, aU1, aU2, aV1, aV2);
        aHealedUV.emplace_back (aU1, aU2);
        aHealedUV.emplace_back (aV1, aV2);
        aBox[0] = std::min (aBox[0], aU1);
        aBox[1] = std::max (aBox[1], aU2);
        aBox[2] = std::min (aBox[2], aV1);
        aBox[3] = std::max (aBox[3], aV2);
    }
    // The points are projected within the healed face's parameters, a tenth
    // wider: a surface spun from a line that crosses its axis, or folded
    // onto itself, has other feet far off the face.
    const double aUMargin = 0.1 * (aBox[1] - aBox[0]) + 1e-9, aVMargin = 0.1 * (aBox[3] - aBox[2]) + 1e-9;
    if (!(std::isfinite (aUMargin) && std::isfinite (aVMargin))) {
        return true;
    }
    const auto aFoot = [&] (const gp_Pnt& thePoint, double& theU, double& theV) {
        GeomAPI_ProjectPointOnSurf aProjector (thePoint.Transformed (aPlacement.Inverted()), aSurface, aBox[0] - aUMargin,
                                               aBox[1] + aUMargin, aBox[2] - aVMargin, aBox[3] + aVMargin);
        if (aProjector.NbPoints() < 1) {
            return false;
        }
        aProjector.LowerDistanceParameters (theU, theV);
        return true;
    };
    const int THE_NB_MEASURED = 12;
    const int aStride         = std::max (1, aUsed.Extent() / THE_NB_MEASURED);
    int       aNbMeasured = 0, aNbOutside = 0, anIndex = 0;
    for (TopExp_Explorer anEdgeExp (theFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdgeExp.Current());
        if (aTwice.Contains (anEdge) || anIndex++ % aStride != 0) {
            continue;
        }
        double             aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        if (aCurve.IsNull() || BRep_Tool::Degenerated (anEdge) || !std::isfinite (aFirst) || !std::isfinite (aLast)
            || BRep_Tool::IsClosed (anEdge, theFace)) {
            continue;
        }
        gp_Pnt aPoint;
        gp_Vec aTangent;
        aCurve->D1 (0.5 * (aFirst + aLast), aPoint, aTangent);
        if (anEdge.Orientation() == TopAbs_REVERSED) {
            aTangent.Reverse();
        }
        const double aLength = aCurve->Value (aFirst).Distance (aCurve->Value (aLast)) + aTangent.Magnitude() * (aLast - aFirst);
        if (aTangent.Magnitude() < 1e-12 || !(aLength > 0.)) {
            continue;
        }
        double aU = 0., aV = 0.;
        if (!aFoot (aPoint, aU, aV)) {
            continue;
        }
        GeomLProp_SLProps aProps (aSurface, aU, aV, 1, 1e-9);
        if (!aProps.IsNormalDefined()) {
            continue; // at a pole either side is the face
        }
        gp_Vec aNormal (aProps.Normal());
        aNormal.Transform (aPlacement);
        if (theFace.Orientation() == TopAbs_REVERSED) {
            aNormal.Reverse();
        }
        gp_Vec aSide = aNormal.Crossed (aTangent);
        if (aSide.Magnitude() < 1e-12) {
            continue;
        }
        aSide.Normalize();
        const double aStep      = 1e-3 * aLength;
        const gp_Pnt aBeside    = aPoint.Translated (aSide * aStep);
        bool         isBesideIn = false, isMeasured = false;
        // Classified in the parameters of the surface, within a quarter of the
        // step there: the 3D tolerance of the kernel's classifier is taken as
        // a parameter tolerance, which on a large sphere covers the step.
        double aBesideU = 0., aBesideV = 0.;
        if (!aFoot (aBeside, aBesideU, aBesideV)) {
            continue;
        }
        const double aScale = std::max (aProps.D1U().Magnitude(), aProps.D1V().Magnitude());
        if (!(aScale > 1e-12)) {
            continue;
        }
        const double aTolerance = 0.25 * aStep / aScale;
        for (size_t aFaceIndex = 0; aFaceIndex < aHealed.size(); ++aFaceIndex) {
            const TopoDS_Face&                      aFace = aHealed[aFaceIndex];
            TopLoc_Location                         aHealedLocation;
            const opencascade::handle<Geom_Surface> aHealedSurface = BRep_Tool::Surface (aFace, aHealedLocation);
            if (aHealedSurface.IsNull() || !aHealedLocation.IsEqual (aLocation)) {
                continue;
            }
            // The point is tried in each period the face's parameters span
            // (a face may wind round its surface more than once).
            const double aU1 = aHealedUV[2 * aFaceIndex].first, aU2 = aHealedUV[2 * aFaceIndex].second;
            const double aV1 = aHealedUV[2 * aFaceIndex + 1].first, aV2 = aHealedUV[2 * aFaceIndex + 1].second;
            const double aUPeriod = aHealedSurface->IsUPeriodic() ? aHealedSurface->UPeriod() : 0.;
            const double aVPeriod = aHealedSurface->IsVPeriodic() ? aHealedSurface->VPeriod() : 0.;
            const double aUFrom   = aUPeriod > 0. ? aBesideU + aUPeriod * std::ceil ((aU1 - aTolerance - aBesideU) / aUPeriod) : aBesideU;
            const double aVFrom   = aVPeriod > 0. ? aBesideV + aVPeriod * std::ceil ((aV1 - aTolerance - aBesideV) / aVPeriod) : aBesideV;
            for (int i = 0; i < 4 && !isBesideIn; ++i) {
                const double aU = aUFrom + i * aUPeriod;
                if (i > 0 && (aUPeriod <= 0. || aU > aU2 + aTolerance)) {
                    break;
                }
                for (int j = 0; j < 4 && !isBesideIn; ++j) {
                    const double aV = aVFrom + j * aVPeriod;
                    if (j > 0 && (aVPeriod <= 0. || aV > aV2 + aTolerance)) {
                        break;
                    }
                    BRepClass_FaceClassifier aClassifier (aFace, gp_Pnt2d (aU, aV), aTolerance);
                    isMeasured = true;
                    isBesideIn = aClassifier.State() != TopAbs_OUT;
                }
            }
            if (isBesideIn) {
                break;
            }
        }
        if (isMeasured) {
            ++aNbMeasured;
            aNbOutside += isBesideIn ? 0 : 1;
        }
    }
    // A point beside an edge may fall just outside where the face is
    // narrower than the step or its boundary runs off its surface's range;
    // a face on the wrong side has most of its edges so.
    return 2 * aNbOutside <= aNbMeasured;
}

//! The number of theProjected faces of theRead that theHistory does not
//! heal onto their loops' left.
int ParaModelXDEG_WrongSides (const std::vector<TopoDS_Face>& theProjected, const opencascade::handle<BRepTools_ReShape>& theHistory)
{
    int aNbWrong = 0;
    for (const TopoDS_Face& aFace : theProjected) {
        // A face the kernel cannot measure is not claimed wrong; the body
        // stays healed.
        try {
            OCC_CATCH_SIGNALS
            if (!ParaModelXDEG_IsOnLoopsLeft (aFace, theHistory.IsNull() ? TopoDS_Shape (aFace) : theHistory->Apply (aFace))) {
                ++aNbWrong;
            }
        } catch (const Standard_Failure&) {
        }
    }
    return aNbWrong;
}

//! Whether a face of theProjected lies on a sphere or a torus with one
//! loop: the kernel's repair of wire orientations may take such a loop for
//! one the wrong way round.
bool ParaModelXDEG_HasLoneLoopOnClosedSurface (const std::vector<TopoDS_Face>& theProjected)
{
    for (const TopoDS_Face& aFace : theProjected) {
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
        if (!aSurface->IsKind (STANDARD_TYPE (Geom_SphericalSurface)) && !aSurface->IsKind (STANDARD_TYPE (Geom_ToroidalSurface))) {
            continue;
        }
        int aNbWires = 0;
        for (TopExp_Explorer anExp (aFace, TopAbs_WIRE); anExp.More() && aNbWires < 2; anExp.Next()) {
            ++aNbWires;
        }
        if (aNbWires == 1) {
            return true;
        }
    }
    return false;
}

//! The record of healing theCopier's copy of theRead, as one of theRead:
//! each sub-shape of theRead stands for what its copy became.
opencascade::handle<BRepTools_ReShape> ParaModelXDEG_ThroughCopy (const TopoDS_Shape&                           theRead,
                                                                   const BRepBuilderAPI_Copy&                    theCopier,
                                                                   const opencascade::handle<BRepTools_ReShape>& theHistory)
{
    opencascade::handle<BRepTools_ReShape> aThrough = new BRepTools_ReShape();
    TopTools_IndexedMapOfShape             aShapes;
    TopExp::MapShapes (theRead, aShapes);
    for (int i = 1; i <= aShapes.Extent(); ++i) {
        const TopoDS_Shape& aShape = aShapes (i);
        const TopoDS_Shape  aCopy  = theCopier.ModifiedShape (aShape);
        const TopoDS_Shape  aNew   = theHistory.IsNull() ? aCopy : theHistory->Apply (aCopy);
        if (aNew.IsNull()) {
            aThrough->Remove (aShape);
        } else {
            aThrough->Replace (aShape, aNew);
        }
    }
    return aThrough;
}

//! The FACE nodes of a body, each once.
class ParaModelXDEG_FaceCollector : public ParaBase_CombinedEntityVisitor
{
public:
    using ParaBase_CombinedEntityVisitor::VisitEnter;

    bool VisitEnter (const BODY&) override { return true; }
    bool VisitEnter (const FACE& theNode) override
    {
        myFaces.push_back (&theNode);
        return false;
    }
    bool VisitEnter (const EDGE&) override { return false; }
    bool VisitEnter (const VERTEX&) override { return false; }
    bool DoVisit (const TopoEntity&) override { return true; }
    bool DoVisit (const ParaBase_Entity&) override { return false; }

    std::vector<const FACE*> myFaces;
};

//! The largest tolerance of the edges of the faces theFace became
//! (through theHistory when given).
double ParaModelXDEG_EdgeTolerance (const FACE& theFace, const Base_GeneratorV2& theGenerator,
                                    const opencascade::handle<BRepTools_ReShape>& theHistory)
{
    double aTolerance = 0.;
    for (const TopoDS_Shape& aShape : Base_GeneratorHelper::ResultingShapes (
           opencascade::handle<Standard_Transient> (const_cast<FACE*> (&theFace)), theGenerator, theHistory)) {
        for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            aTolerance = std::max (aTolerance, BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())));
        }
    }
    return aTolerance;
}

//! Tells each face whose edges healing made tolerant beyond the face's own
//! size (by its edges' curves): a curve of the face that healing could only
//! put far off its edge, the boundary the face is given is not the file's.
//! theBefore: each face's largest edge tolerance as converted; a file's own
//! tolerance is the file's.
void ParaModelXDEG_ReportLooseFaces (const std::vector<const FACE*>& theFaces, const std::vector<double>& theBefore,
                                     Base_GeneratorV2& theGenerator, const opencascade::handle<BRepTools_ReShape>& theHistory,
                                     double theUnitCoef)
{
    for (size_t i = 0; i < theFaces.size(); ++i) {
        const FACE&  aFace      = *theFaces[i];
        const double aTolerance = ParaModelXDEG_EdgeTolerance (aFace, theGenerator, theHistory);
        if (!(aTolerance > 10. * theBefore[i])) {
            continue;
        }
        Bnd_Box aBox;
        for (const TopoDS_Shape& aShape : Base_GeneratorHelper::ResultingShapes (
               opencascade::handle<Standard_Transient> (const_cast<FACE*> (&aFace)), theGenerator, theHistory)) {
            for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                BRepBndLib::AddOptimal (anExp.Current(), aBox, false, false);
            }
        }
        const double aSize = aBox.IsVoid() ? 0. : std::sqrt (aBox.SquareExtent());
        if (!(aTolerance > aSize)) {
            continue;
        }
        char aText[320];
        std::snprintf (aText, sizeof (aText),
                       "%s: healing left its edges up to %.3g m tolerant, more than the %.3g m across the face: its curves on the face "
                       "lie far off its edges, and the face is misshapen",
                       ParaBase_Entity::MessageName (aFace.Tag(), "FACE").c_str(), aTolerance / theUnitCoef, aSize / theUnitCoef);
        theGenerator.AddFail (opencascade::handle<Standard_Transient> (const_cast<FACE*> (&aFace)), aText);
    }
}

} // namespace

void ParaModelXDEG_BodyHealer::Heal (const BODY&                             theBody,
                                     double                                  theUnitCoef,
                                     Base_ProgressScope&                     theScope,
                                     Base_GeneratorV2&                       theGenerator,
                                     TopoDS_Shape&                           theShape,
                                     opencascade::handle<BRepTools_ReShape>& theHistory)
{
    const opencascade::handle<Standard_Transient> aBody (const_cast<BODY*> (&theBody));
    // Healing that throws keeps the body as converted: a body is worth more
    // unhealed than lost.
    try {
        OCC_CATCH_SIGNALS
        const double aPrecision = ParaModelXDEG_HealingTolerance (theBody, theUnitCoef);
        // Faces that lack a p-curve on a closed surface: healing places their
        // boundaries on the surface by projection, which can put them on the
        // wrong side of the seam, and its repair of wire orientations can
        // take a loop that bounds a hole for one the wrong way round.
        const std::vector<TopoDS_Face> aWithoutPCurves = Algo_PCurveRefiner::FacesWithoutPCurves (theShape);
        for (const TopoDS_Face& aFace : aWithoutPCurves) {
            // A face whose p-curves cannot be built is left to healing.
            try {
                OCC_CATCH_SIGNALS
                ParaModelXDEG_PCurveBuilder::Build (aFace, aPrecision);
            } catch (const Standard_Failure&) {
            }
        }
        // The faces' tolerances as converted, for telling those healing
        // loosens beyond their size.
        ParaModelXDEG_FaceCollector aCollector;
        ParaBase_EntityVisitorHelper::ApplyWithUniqueVisitor (ParaBase_EntityRef (opencascade::handle<ParaBase_Entity> (const_cast<BODY*> (&theBody))), aCollector);
        std::vector<double> aConverted;
        aConverted.reserve (aCollector.myFaces.size());
        for (const FACE* aFace : aCollector.myFaces) {
            aConverted.push_back (ParaModelXDEG_EdgeTolerance (*aFace, theGenerator, nullptr));
        }
        // Those still without after the building: healing projects theirs.
        const std::vector<TopoDS_Face>         aProjected = Algo_PCurveRefiner::FacesWithoutPCurves (theShape);
        opencascade::handle<BRepTools_ReShape> aHistory;
        // A spare copy for healing once more with the loops' orientation
        // kept (healing adds pcurves to the edges it is given).
        BRepBuilderAPI_Copy aCopier;
        if (ParaModelXDEG_HasLoneLoopOnClosedSurface (aProjected)) {
            aCopier.Perform (theShape, true, false);
        }
        TopoDS_Shape aHealed  = FixShape (theShape, aPrecision, theScope, aHistory);
        int          aNbWrong = aHealed.IsNull() ? 0 : ParaModelXDEG_WrongSides (aProjected, aHistory);
        if (aNbWrong > 0 && aCopier.IsDone()) {
            std::vector<TopoDS_Face> aCopies;
            for (const TopoDS_Face& aFace : aProjected) {
                aCopies.push_back (TopoDS::Face (aCopier.ModifiedShape (aFace)));
            }
            opencascade::handle<BRepTools_ReShape> anOtherHistory;
            const TopoDS_Shape anOther = FixShape (aCopier.Shape(), aPrecision, 1., theScope, anOtherHistory, nullptr, true);
            const int          aNbOtherWrong = anOther.IsNull() ? aNbWrong : ParaModelXDEG_WrongSides (aCopies, anOtherHistory);
            if (aNbOtherWrong < aNbWrong) {
                aHealed  = anOther;
                aHistory = ParaModelXDEG_ThroughCopy (theShape, aCopier, anOtherHistory);
                aNbWrong = aNbOtherWrong;
            }
        }
        if (aNbWrong > 0) {
            char aText[320];
            std::snprintf (aText, sizeof (aText),
                           "%s: %d of its faces without p-curves came out on the wrong side of their boundaries when placed on "
                           "their surfaces: they are misshapen",
                           ParaBase_Entity::MessageName (theBody.Tag(), "BODY").c_str(), aNbWrong);
            // The faces are kept but their shape is not the file's: a loss the user must see.
            theGenerator.AddFail (aBody, aText);
        }
        // Healing refines the p-curves it projected for the faces it got
        // without them; those built above, for faces that came without them,
        // are refined here the same way. Healing may still leave edges far
        // looser than their face.
        if (!aHealed.IsNull()) {
            Algo_PCurveRefiner::Refine (aWithoutPCurves, aHistory, aPrecision);
            ParaModelXDEG_ReportLooseFaces (aCollector.myFaces, aConverted, theGenerator, aHistory, theUnitCoef);
        }
        theShape   = aHealed;
        theHistory = aHistory;
    } catch (const Standard_Failure& theFailure) {
        theHistory.Nullify();
        VELTO_LOG_ERROR ("Healing of the BODY " << theBody.Tag() << " failed, it is kept as converted: " << theFailure.GetMessageString());
    } catch (const std::exception& theException) {
        theHistory.Nullify();
        VELTO_LOG_ERROR ("Healing of the BODY " << theBody.Tag() << " failed, it is kept as converted: " << theException.what());
    }
}

} // namespace internal
} // namespace velto
