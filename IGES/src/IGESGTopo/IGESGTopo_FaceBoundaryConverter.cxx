#include <IGESGTopo_FaceBoundaryConverter.hxx>

#include <Algo_MeasuredEdges.hxx>

#include <IGESG_Driver.hxx>
#include <IGESG_DriverContext.hxx>
#include <IGESGTopo_GeneratorContext.hxx>
#include <IGESGGeom_Helper.hxx>
#include <IGESGTopo_Helper.hxx>
#include <IGESGTopo_TopoEntityDriverHelper.hxx>
#include <IGESGTopo_WireContext.hxx>
#include <IGESBase_EntityHelper.hxx>

#include <Base_IntrusiveTransient.hxx>

#include <IGESSchema_Boundary.hxx>
#include <IGESSchema_CompositeCurve.hxx>
#include <IGESSchema_CurveOnSurface.hxx>

#include <Algo_Edge.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveOnSurface.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomLib.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeExtend.hxx>
#include <ShapeFix_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace {

typedef std::vector<IGESSchema_EntityPtr> IGESGTopo_Segments;

//! The simple curves a boundary curve is made of, in order.
void IGESGTopo_FaceBoundary_CollectSegments (const IGESSchema_EntityPtr& theCurve, IGESGTopo_Segments& theSegments)
{
    if (!theCurve) {
        return;
    }
    const int aType = theCurve->EntityTypeNumber();
    if (IGESBase_EntityHelper::IsCurve (aType) && IGESBase_EntityHelper::IsValidCompositeCurveSegment (aType)) {
        theSegments.push_back (theCurve);
        return;
    }
    if (const IGESSchema_CompositeCurve* aComposite = dynamic_cast<const IGESSchema_CompositeCurve*> (theCurve.get())) {
        for (const IGESSchema_EntityPtr& aSegment : aComposite->curves) {
            if (aSegment && IGESBase_EntityHelper::IsCurve (aSegment->EntityTypeNumber())
                && IGESBase_EntityHelper::IsValidCompositeCurveSegment (aSegment->EntityTypeNumber())) {
                theSegments.push_back (aSegment);
            }
        }
    }
}

//! The 2D curve of a converted segment mapped onto the kernel surface; never
//! the converted object itself.
opencascade::handle<Geom2d_Curve> IGESGTopo_FaceBoundary_PCurve (const IGESSchema_EntityPtr& theSegment, Base_GeneratorV2& theGen,
                                                                 const BaseGGeom_Surface& theSurface)
{
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    if (!IGESGTopo_TopoEntityDriverHelper::Convert (theSegment, theGen, IGESG_DriverContext::Geometry2d, aResult, aBinder, true)) {
        return nullptr;
    }
    const BaseGGeom_PCurve* aPCurve = dynamic_cast<const BaseGGeom_PCurve*> (aResult.get());
    if (!aPCurve || aPCurve->Curve().IsNull()) {
        return nullptr;
    }
    opencascade::handle<Geom2d_Curve> aCurve = aPCurve->Curve();
    if (!theSurface.TransformPCurve (aCurve)) {
        aCurve = opencascade::handle<Geom2d_Curve>::DownCast (aCurve->Copy());
    }
    return aCurve;
}

//! theText about theEntity, named by its Directory Entry number where the
//! conversion knows its model.
std::string IGESGTopo_FaceBoundary_About (const IGESSchema_EntityPtr& theEntity, const Base_GeneratorV2& theGen, const char* theText)
{
    return IGESGGeom_Helper::MessageName (*theEntity, theGen) + ": " + theText;
}

class IGESGTopo_FaceBoundary_Builder
{
public:
    IGESGTopo_FaceBoundary_Builder (const IGESGTopo_FaceBoundaryConverter::DataProvider& theProvider, Base_GeneratorV2& theGen)
        : myProvider (theProvider), myGen (theGen), mySurface (nullptr) {}

    bool BuildWire (bool theModel, bool theParameter, opencascade::handle<Standard_Transient>& theTarget)
    {
        const IGESSchema_EntityPtr aKey = myProvider.FaceEntity();
        if (theParameter && !LoadSurface()) {
            return false;
        }
        bool useModel = theModel;
        bool useParameter = theParameter;
        bool addPCurves = false;
        const bool isBoth = theModel && theParameter;
        if (isBoth) {
            bool isModelPreferred = false, isParameterPreferred = false;
            myProvider.Preference (isModelPreferred, isParameterPreferred);
            useModel = !isParameterPreferred;
            useParameter = isParameterPreferred;
            addPCurves = !isModelPreferred && !isParameterPreferred;
        }
        TopoDS_Wire aWire = Build (useModel, useParameter, isBoth);
        if (isBoth && useParameter && mySurface) {
            CheckPreferredPCurves (aWire);
        }
        if (isBoth) {
            ShapeAnalysis_Wire anAnalysis;
            anAnalysis.Load (aWire);
            anAnalysis.CheckConnected (1.0);
            if (anAnalysis.StatusConnected (ShapeExtend_FAIL)) {
                bool aModel2 = !useModel, aParameter2 = !useParameter;
                TopoDS_Wire aSecond = Build (aModel2, aParameter2, true);
                ShapeAnalysis_Wire aSecondAnalysis;
                aSecondAnalysis.Load (aSecond);
                aSecondAnalysis.CheckConnected (1.0);
                if (aSecondAnalysis.StatusConnected (ShapeExtend_DONE)) {
                    aWire = aSecond;
                } else {
                    addPCurves = addPCurves && aParameter2;
                }
            }
        }
        if (addPCurves && mySurface) {
            std::vector<opencascade::handle<Geom2d_Curve>> aPCurves = ParameterCurves();
            if (Reconcile (aWire, aPCurves) != Fit::None) {
                AttachPCurves (aWire, aPCurves, aKey.get());
            }
        }
        theTarget = new TopoDS_HShape (aWire);
        return true;
    }

private:
    bool LoadSurface()
    {
        if (mySurface) {
            return true;
        }
        boost::intrusive_ptr<Base_Binder> aBinder;
        if (!IGESGTopo_TopoEntityDriverHelper::Convert (myProvider.SurfaceEntity(), myGen, IGESG_DriverContext::Geometry3d, mySurfaceHolder,
                                                        aBinder, false)) {
            myGen.AddFail (myProvider.Entity, "Failed to translate surface");
            return false;
        }
        const BaseGGeom_Surface* aSurface = dynamic_cast<const BaseGGeom_Surface*> (mySurfaceHolder.get());
        if (!aSurface || aSurface->Surface().IsNull()) {
            myGen.AddFail (myProvider.Entity, "Failed to translate surface");
            return false;
        }
        if (aSurface->IsPCurvesUnusable()) {
            myGen.AddFail (myProvider.Entity, "Failed to compute surface parametrization");
            return false;
        }
        mySurface = aSurface;
        return true;
    }

    TopoDS_Wire Build (bool& theModel, bool& theParameter, bool theCopiousCheck)
    {
        TopoDS_Wire  aWire;
        BRep_Builder aBuilder;
        aBuilder.MakeWire (aWire);
        const int aCount = myProvider.CurveCount();
        for (int i = 0; i < aCount; ++i) {
            const bool isReversed = myProvider.IsCurveReversed (i);
            if (theCopiousCheck && theModel && mySurface) {
                const IGESSchema_EntityPtr aModelCurve = myProvider.ModelCurve (i);
                if (aModelCurve && aModelCurve->EntityTypeNumber() == 106) {
                    theModel = false;
                    theParameter = true;
                }
            }
            IGESGTopo_Segments aSegments;
            if (theModel) {
                IGESGTopo_FaceBoundary_CollectSegments (myProvider.ModelCurve (i), aSegments);
                if (isReversed) {
                    std::reverse (aSegments.begin(), aSegments.end());
                }
            } else {
                for (int j = 0; j < myProvider.ParameterCurveCount (i); ++j) {
                    IGESGTopo_FaceBoundary_CollectSegments (myProvider.ParameterCurve (i, j), aSegments);
                }
            }
            for (const IGESSchema_EntityPtr& aSegment : aSegments) {
                TopoDS_Edge anEdge;
                if (theModel) {
                    opencascade::handle<Standard_Transient> aResult;
                    boost::intrusive_ptr<Base_Binder>       aBinder;
                    if (IGESGTopo_TopoEntityDriverHelper::Convert (aSegment, myGen, IGESG_DriverContext::Geometry3d, aResult, aBinder, true)) {
                        if (const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (aResult.get())) {
                            anEdge = IGESGTopo_TopoEntityDriverHelper::CreateEdge (aCurve->Curve(), isReversed);
                        }
                    }
                } else if (mySurface) {
                    const opencascade::handle<Geom2d_Curve> aCurve = IGESGTopo_FaceBoundary_PCurve (aSegment, myGen, *mySurface);
                    if (!aCurve.IsNull()) {
                        BRepBuilderAPI_MakeEdge aMaker (aCurve, mySurface->Surface());
                        if (aMaker.IsDone()) {
                            anEdge = aMaker.Edge();
                        }
                    }
                }
                if (!anEdge.IsNull()) {
                    aBuilder.Add (aWire, anEdge);
                }
            }
        }
        return aWire;
    }

    //! The converted p-curves of every segment of every boundary curve in
    //! order, null where a segment converts to nothing: the n-th belongs to
    //! the n-th model space edge.
    std::vector<opencascade::handle<Geom2d_Curve>> ParameterCurves() const
    {
        std::vector<opencascade::handle<Geom2d_Curve>> aCurves;
        const int                                      aCount = myProvider.CurveCount();
        for (int i = 0; i < aCount; ++i) {
            IGESGTopo_Segments aSegments;
            for (int j = 0; j < myProvider.ParameterCurveCount (i); ++j) {
                IGESGTopo_FaceBoundary_CollectSegments (myProvider.ParameterCurve (i, j), aSegments);
            }
            for (const IGESSchema_EntityPtr& aSegment : aSegments) {
                aCurves.push_back (IGESGTopo_FaceBoundary_PCurve (aSegment, myGen, *mySurface));
            }
        }
        return aCurves;
    }

    //! How far the ends of the p-curves, put on the surface, lie from the
    //! ends of the model space edges they belong to: the largest distance,
    //! each pair of ends taken in the order that fits it best (a boundary
    //! curve may run against its edge). Curves without ends decide nothing.
    //! theSize: the diagonal of the box of the edges' ends.
    //! theIsPaired false: each end is matched with the nearest end of any
    //! edge, for p-curves whose order need not be the edges' (the model
    //! space segments of a reversed boundary curve are built in reverse).
    double EndDeviation (const TopoDS_Wire& theWire, const std::vector<opencascade::handle<Geom2d_Curve>>& thePCurves, double& theSize,
                         bool theIsPaired = true) const
    {
        const opencascade::handle<Geom_Surface>& aSurface = mySurface->Surface();
        double                                   aDeviation = 0.;
        Bnd_Box                                  aBox;
        std::vector<gp_Pnt>                      anEnds;
        if (!theIsPaired) {
            for (TopExp_Explorer anExp (theWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                double                                aFirst = 0., aLast = 0.;
                const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (TopoDS::Edge (anExp.Current()), aFirst, aLast);
                if (!aCurve.IsNull() && !Precision::IsInfinite (aFirst) && !Precision::IsInfinite (aLast)) {
                    anEnds.push_back (aCurve->Value (aFirst));
                    anEnds.push_back (aCurve->Value (aLast));
                }
            }
        }
        const auto aNearest = [&anEnds] (const gp_Pnt& thePoint) {
            double aDistance = Precision::Infinite();
            for (const gp_Pnt& anEnd : anEnds) {
                aDistance = std::min (aDistance, anEnd.Distance (thePoint));
            }
            return aDistance;
        };
        TopExp_Explorer anEdges (theWire, TopAbs_EDGE);
        for (size_t i = 0; i < thePCurves.size() && anEdges.More(); ++i, anEdges.Next()) {
            const opencascade::handle<Geom2d_Curve>& aPCurve = thePCurves[i];
            double                                   aFirst = 0., aLast = 0.;
            const opencascade::handle<Geom_Curve>    aCurve = BRep_Tool::Curve (TopoDS::Edge (anEdges.Current()), aFirst, aLast);
            if (aPCurve.IsNull() || aCurve.IsNull() || Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast)
                || Precision::IsInfinite (aPCurve->FirstParameter()) || Precision::IsInfinite (aPCurve->LastParameter())) {
                continue;
            }
            const gp_Pnt2d aStart = aPCurve->Value (aPCurve->FirstParameter()), anEnd = aPCurve->Value (aPCurve->LastParameter());
            const gp_Pnt   a = aSurface->Value (aStart.X(), aStart.Y()), b = aSurface->Value (anEnd.X(), anEnd.Y());
            const gp_Pnt   c = aCurve->Value (aFirst), d = aCurve->Value (aLast);
            aBox.Add (c);
            aBox.Add (d);
            aDeviation = std::max (aDeviation, theIsPaired ? std::min (std::max (a.Distance (c), b.Distance (d)), std::max (a.Distance (d), b.Distance (c)))
                                                           : std::max (aNearest (a), aNearest (b)));
        }
        theSize = aBox.IsVoid() ? 0. : std::sqrt (aBox.SquareExtent());
        return aDeviation;
    }

    //! The p-curves stretched from the unit square onto the surface's own
    //! range; empty unless every one of them lies in the unit square, the
    //! surface's range is finite and another, and the file's parameters are
    //! the kernel surface's (the square is then the file's, not a mapped one).
    std::vector<opencascade::handle<Geom2d_Curve>> FromUnitSquare (const std::vector<opencascade::handle<Geom2d_Curve>>& thePCurves) const
    {
        const double THE_SLACK = 1e-6;
        double       u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
        mySurface->Surface()->Bounds (u1, u2, v1, v2);
        if (!mySurface->IsIdentity() || Precision::IsInfinite (u1) || Precision::IsInfinite (u2) || Precision::IsInfinite (v1)
            || Precision::IsInfinite (v2)
            || (std::abs (u1) <= THE_SLACK && std::abs (u2 - 1.) <= THE_SLACK && std::abs (v1) <= THE_SLACK && std::abs (v2 - 1.) <= THE_SLACK)) {
            return {};
        }
        std::vector<opencascade::handle<Geom2d_Curve>> aScaled;
        try {
            for (const opencascade::handle<Geom2d_Curve>& aPCurve : thePCurves) {
                if (aPCurve.IsNull()) {
                    aScaled.push_back (aPCurve);
                    continue;
                }
                Bnd_Box2d aBox;
                BndLib_Add2dCurve::Add (aPCurve, 0., aBox);
                double aUMin = 0., aVMin = 0., aUMax = 0., aVMax = 0.;
                aBox.Get (aUMin, aVMin, aUMax, aVMax);
                if (aBox.IsVoid() || aUMin < -THE_SLACK || aVMin < -THE_SLACK || aUMax > 1. + THE_SLACK || aVMax > 1. + THE_SLACK) {
                    return {};
                }
                // An affine map of the poles maps a rational curve exactly.
                opencascade::handle<Geom2d_BSplineCurve> aSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aPCurve->Copy());
                if (aSpline.IsNull()) {
                    aSpline = Geom2dConvert::CurveToBSplineCurve (aPCurve);
                }
                if (aSpline.IsNull()) {
                    return {};
                }
                for (int k = 1; k <= aSpline->NbPoles(); ++k) {
                    const gp_Pnt2d aPole = aSpline->Pole (k);
                    aSpline->SetPole (k, gp_Pnt2d (u1 + (u2 - u1) * aPole.X(), v1 + (v2 - v1) * aPole.Y()));
                }
                aScaled.push_back (aSpline);
            }
        } catch (const Standard_Failure&) {
            return {};
        }
        return aScaled;
    }

    //! How p-curves fit the model space edges they belong to.
    enum class Fit
    {
        AsGiven,
        Scaled, //!< once stretched from the unit square onto the surface's range
        None
    };

    //! Checks that the p-curves lie on the surface where the model space
    //! edges lie, at their ends. Writers that give them in the unit square
    //! of a surface ranged otherwise get them stretched onto the range when
    //! they then fit; p-curves that fit neither way are not to be used
    //! (None): kept, they would bound another face than the edges do, or
    //! widen the edges to the distance between the two. Both are said.
    //!
    //! The ends of sound files' p-curves lie within the file's resolution of
    //! their edges' (bearing.iges: within 5e-6 at a resolution of 1e-4;
    //! PRO20359-L1: 8e-4 at 1e-3). Only what lies off by far more than that,
    //! and by more than a thousandth of the boundary's size (files that
    //! state a finer resolution than they round to), is taken for p-curves
    //! of another face: edges nearer than that are left to the same-parameter
    //! check and to healing, as before.
    Fit Reconcile (const TopoDS_Wire& theWire, std::vector<opencascade::handle<Geom2d_Curve>>& thePCurves, bool theIsPaired = true) const
    {
        const IGESSchema_EntityPtr aSubject = myProvider.FaceEntity() ? myProvider.FaceEntity() : myProvider.Entity;
        double                     aDeviation = 0., aSize = 0.;
        try {
            aDeviation = EndDeviation (theWire, thePCurves, aSize, theIsPaired);
        } catch (const Standard_Failure&) {
            return Fit::AsGiven;
        }
        const double aBound = std::max (100. * IGESGTopo_GeneratorContext::ParametersOf (myGen).Resolution, 1e-3 * aSize);
        if (aDeviation <= aBound) {
            return Fit::AsGiven;
        }
        std::vector<opencascade::handle<Geom2d_Curve>> aScaled = FromUnitSquare (thePCurves);
        try {
            if (!aScaled.empty() && EndDeviation (theWire, aScaled, aSize, theIsPaired) <= aBound) {
                thePCurves.swap (aScaled);
                myGen.AddWarning (aSubject, IGESGTopo_FaceBoundary_About (aSubject, myGen,
                                                                          "its parameter space curves are given in the unit square, not "
                                                                          "in its surface's parameter range; they are scaled onto that range")
                                                .c_str());
                return Fit::Scaled;
            }
        } catch (const Standard_Failure&) {
        }
        myGen.AddWarning (aSubject, IGESGTopo_FaceBoundary_About (aSubject, myGen,
                                                                  "its parameter space curves do not lie on its surface where its model "
                                                                  "space curves lie; they are ignored, and the model space curves are "
                                                                  "projected onto the surface")
                                        .c_str());
        return Fit::None;
    }

    //! Whether the p-curves lie within the surface's parameter range, up to
    //! a millionth of it, in the directions where the surface is bounded and
    //! not periodic.
    bool IsInRange (const std::vector<opencascade::handle<Geom2d_Curve>>& thePCurves) const
    {
        const opencascade::handle<Geom_Surface>& aSurface = mySurface->Surface();
        double aBounds[4] = { 0., 0., 0., 0. };
        aSurface->Bounds (aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
        try {
            for (const opencascade::handle<Geom2d_Curve>& aPCurve : thePCurves) {
                Bnd_Box2d aBox;
                BndLib_Add2dCurve::Add (aPCurve, 0., aBox);
                if (aBox.IsVoid()) {
                    return false;
                }
                double aCurveBounds[4] = { 0., 0., 0., 0. };
                aBox.Get (aCurveBounds[0], aCurveBounds[2], aCurveBounds[1], aCurveBounds[3]);
                for (int aDir = 0; aDir < 2; ++aDir) {
                    const double aLow = aBounds[2 * aDir], aHigh = aBounds[2 * aDir + 1];
                    if ((aDir == 0 ? aSurface->IsUPeriodic() : aSurface->IsVPeriodic()) || Precision::IsInfinite (aLow)
                        || Precision::IsInfinite (aHigh)) {
                        continue;
                    }
                    const double aSlack = 1e-6 * (aHigh - aLow);
                    if (aCurveBounds[2 * aDir] < aLow - aSlack || aCurveBounds[2 * aDir + 1] > aHigh + aSlack) {
                        return false;
                    }
                }
            }
        } catch (const Standard_Failure&) {
            return false;
        }
        return true;
    }

    //! Whether a point a quarter, half or three quarters along one of the
    //! wire's curves lies farther from the surface than the diagonal of the
    //! wire's box. A point the projection cannot place decides nothing.
    bool IsOffSurface (const TopoDS_Wire& theWire) const
    {
        Bnd_Box aBox;
        BRepBndLib::Add (theWire, aBox, false);
        if (aBox.IsVoid()) {
            return false;
        }
        const double aFar = std::max (std::sqrt (aBox.SquareExtent()), 1e-4);
        try {
            const opencascade::handle<Geom_Surface>& aSurface = mySurface->Surface();
            double u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
            aSurface->Bounds (u1, u2, v1, v2);
            GeomAPI_ProjectPointOnSurf aProjection;
            aProjection.Init (aSurface, u1, u2, v1, v2);
            aProjection.SetExtremaFlag (Extrema_ExtFlag_MIN);
            for (TopExp_Explorer anExp (theWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                double                                aFirst = 0., aLast = 0.;
                const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (TopoDS::Edge (anExp.Current()), aFirst, aLast);
                if (aCurve.IsNull() || Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast)) {
                    continue;
                }
                for (int k = 1; k <= 3; ++k) {
                    aProjection.Perform (aCurve->Value (aFirst + (aLast - aFirst) * k / 4.));
                    if (aProjection.IsDone() && aProjection.NbPoints() > 0 && aProjection.LowerDistance() > aFar) {
                        return true;
                    }
                }
            }
        } catch (const Standard_Failure&) {
        }
        return false;
    }

    //! Checks the wire built from the p-curves the sender preferred against
    //! the model space curves as attached p-curves are checked (Reconcile):
    //! rebuilt from the scaled p-curves, or replaced by the wire of the model
    //! space curves, where the p-curves do not lie where those curves do.
    //! Nothing is decided where the two do not pair one to one.
    void CheckPreferredPCurves (TopoDS_Wire& theWire)
    {
        bool              aModel = true, aParameter = false;
        const TopoDS_Wire aModelWire = Build (aModel, aParameter, false);
        std::vector<opencascade::handle<Geom2d_Curve>> aPCurves = ParameterCurves();
        int                                            anEdges = 0;
        for (TopExp_Explorer anExp (aModelWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            ++anEdges;
        }
        if (anEdges == 0 || static_cast<size_t> (anEdges) != aPCurves.size()
            || std::any_of (aPCurves.begin(), aPCurves.end(), [] (const opencascade::handle<Geom2d_Curve>& c) { return c.IsNull(); })) {
            return;
        }
        // Quadratic in the edges: long boundaries are left as they are.
        if (aPCurves.size() > 256) {
            return;
        }
        // Model space curves that lie off the surface by more than their
        // whole size cannot tell where preferred p-curves inside the
        // surface's range belong: those bound a face of the surface, the
        // curves would bound none.
        if (IsInRange (aPCurves) && IsOffSurface (aModelWire)) {
            return;
        }
        switch (Reconcile (aModelWire, aPCurves, false)) {
            case Fit::AsGiven:
                return;
            case Fit::Scaled: {
                TopoDS_Wire  aWire;
                BRep_Builder aBuilder;
                aBuilder.MakeWire (aWire);
                for (const opencascade::handle<Geom2d_Curve>& aCurve : aPCurves) {
                    BRepBuilderAPI_MakeEdge aMaker (aCurve, mySurface->Surface());
                    if (aMaker.IsDone()) {
                        aBuilder.Add (aWire, aMaker.Edge());
                    }
                }
                theWire = aWire;
                return;
            }
            case Fit::None:
                theWire = aModelWire;
                return;
        }
    }

    void AttachPCurves (const TopoDS_Wire& theWire, const std::vector<opencascade::handle<Geom2d_Curve>>& thePCurves,
                        const IGESSchema_BaseEntity* theKey)
    {
        const bool      isFixing = IGESGTopo_GeneratorContext::ParametersOf (myGen).FixEdges;
        TopExp_Explorer anEdges (theWire, TopAbs_EDGE);
        for (size_t i = 0; i < thePCurves.size() && anEdges.More(); ++i, anEdges.Next()) {
            const TopoDS_Edge                        anEdge = TopoDS::Edge (anEdges.Current());
            const opencascade::handle<Geom2d_Curve>& aCurve = thePCurves[i];
            if (!aCurve.IsNull()
                && Algo_Edge::AddPCurve (anEdge, boost::intrusive_ptr<Geom2d_Curve> (aCurve.get()),
                                         boost::intrusive_ptr<Geom_Surface> (mySurface->Surface().get()), theKey, false)
                && isFixing) {
                IGESGTopo_Helper::FixEdge (anEdge, myGen, mySurface->Surface());
            }
        }
        if (!isFixing) {
            MarkSameParameter (theWire);
        }
    }

    //! A p-curve as it was before MoveOntoCurveRange, and the deviation of
    //! the moved one from the model space curve at the two ends.
    struct Moved
    {
        BRep_CurveOnSurface*              Rep = nullptr;
        opencascade::handle<Geom2d_Curve> PCurve;
        double                            First = 0.;
        double                            Last = 0.;
        double                            EndDeviation = 0.;
    };

    //! Maps the only p-curve of the edge, a B-spline, linearly onto the range
    //! of its 3D curve and flags the edge same-range; false, the edge
    //! untouched, where it has any other p-curves or curves.
    bool MoveOntoCurveRange (const TopoDS_Edge& theEdge, Moved& theMoved) const
    {
        const opencascade::handle<Geom_Surface>& aSurface = mySurface->Surface();
        double                                   aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve>    aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
        if (aCurve.IsNull() || !(aLast - aFirst > Precision::PConfusion())) {
            return false;
        }
        BRep_TEdge*          aTEdge = static_cast<BRep_TEdge*> (theEdge.TShape().get());
        BRep_CurveOnSurface* aRep = nullptr;
        int                  aCount = 0;
        for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->ChangeCurves()); anIt.More(); anIt.Next()) {
            const opencascade::handle<BRep_CurveRepresentation>& aCurveRep = anIt.Value();
            if (aCurveRep->IsCurve3D()) {
                continue;
            }
            ++aCount;
            if (aCurveRep->IsKind (STANDARD_TYPE (BRep_CurveOnSurface)) && !aCurveRep->IsCurveOnClosedSurface()
                && aCurveRep->IsCurveOnSurface (aSurface, TopLoc_Location())) {
                aRep = static_cast<BRep_CurveOnSurface*> (aCurveRep.get());
            }
        }
        if (aCount != 1 || !aRep || aRep->PCurve().IsNull() || aRep->PCurve()->DynamicType() != STANDARD_TYPE (Geom2d_BSplineCurve)) {
            return false;
        }
        double aPFirst = 0., aPLast = 0.;
        aRep->Range (aPFirst, aPLast);
        opencascade::handle<Geom2d_Curve> aMapped;
        GeomLib::SameRange (Precision::PConfusion(), aRep->PCurve(), aPFirst, aPLast, aFirst, aLast, aMapped);
        if (aMapped.IsNull()) {
            return false;
        }
        theMoved.Rep = aRep;
        theMoved.PCurve = aRep->PCurve();
        theMoved.First = aPFirst;
        theMoved.Last = aPLast;
        const gp_Pnt2d aStart = aMapped->Value (aFirst), anEnd = aMapped->Value (aLast);
        theMoved.EndDeviation = std::max (aCurve->Value (aFirst).Distance (aSurface->Value (aStart.X(), aStart.Y())),
                                          aCurve->Value (aLast).Distance (aSurface->Value (anEnd.X(), anEnd.Y())));
        aRep->PCurve (aMapped);
        aRep->SetRange (aFirst, aLast);
        aRep->Update();
        BRep_Builder().SameRange (theEdge, Standard_True);
        return true;
    }

    //! Whether theCurve is a B-spline of two or more spans that meet with no
    //! continuity (every inner knot of the degree's multiplicity): a chain
    //! of Bezier arcs, as CATIA writes p-curves.
    static bool IsBezierChain (const Geom2d_Curve* theCurve)
    {
        const Geom2d_BSplineCurve* aCurve = dynamic_cast<const Geom2d_BSplineCurve*> (theCurve);
        if (!aCurve || aCurve->NbKnots() < 3) {
            return false;
        }
        for (int i = 2; i < aCurve->NbKnots(); ++i) {
            if (aCurve->Multiplicity (i) < aCurve->Degree()) {
                return false;
            }
        }
        return true;
    }

    //! The p-curve a moved edge had, with its spans each mapped linearly onto
    //! the stretch of the model space curve between the points its knots
    //! lie on; null unless it is a B-spline used over its whole range whose
    //! spans meet with no continuity (every inner knot of the degree's
    //! multiplicity): each span is then a Bezier arc whatever its knots
    //! span, so new knot values move no point of it. Files write such
    //! curves with their spans counted otherwise than the model curve's (a
    //! p-curve of three spans over [0, 3] beside a curve of one over
    //! [0, 1]): mapped as a whole, they lie off by far more than they do.
    opencascade::handle<Geom2d_Curve> MapSpansOntoCurve (const TopoDS_Edge& theEdge, const Moved& theMoved) const
    {
        const Geom2d_BSplineCurve* aPCurve = dynamic_cast<const Geom2d_BSplineCurve*> (theMoved.PCurve.get());
        if (!IsBezierChain (aPCurve) || std::abs (aPCurve->FirstParameter() - theMoved.First) > Precision::PConfusion()
            || std::abs (aPCurve->LastParameter() - theMoved.Last) > Precision::PConfusion()) {
            return nullptr;
        }
        const int aCount = aPCurve->NbKnots();
        double                                aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
        const opencascade::handle<Geom_Surface>& aSurface = mySurface->Surface();
        TColStd_Array1OfReal                  aKnots (1, aCount);
        aKnots (1) = aFirst;
        aKnots (aCount) = aLast;
        try {
            GeomAPI_ProjectPointOnCurve aProjection;
            aProjection.Init (aCurve, aFirst, aLast);
            for (int i = 2; i < aCount; ++i) {
                const gp_Pnt2d aPoint = aPCurve->Value (aPCurve->Knot (i));
                aProjection.Perform (aSurface->Value (aPoint.X(), aPoint.Y()));
                if (aProjection.NbPoints() == 0) {
                    return nullptr;
                }
                aKnots (i) = aProjection.LowerDistanceParameter();
                if (!(aKnots (i) > aKnots (i - 1) + Precision::PConfusion())) {
                    return nullptr;
                }
            }
        } catch (const Standard_Failure&) {
            return nullptr;
        }
        if (!(aKnots (aCount) > aKnots (aCount - 1) + Precision::PConfusion())) {
            return nullptr;
        }
        opencascade::handle<Geom2d_BSplineCurve> aMapped = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aPCurve->Copy());
        aMapped->SetKnots (aKnots);
        return aMapped;
    }

    //! The widest deviation an edge is flagged with instead of refitted: the
    //! widest tolerance healing gives an edge of the reader's.
    static constexpr double THE_WIDEST_MEASURED = 1.;

    //! How far the model space curve lies from the p-curve on the surface,
    //! at the points the same-parameter measure samples: each point of the
    //! curve against the nearest point of the p-curve within two samples of
    //! its own parameter (the edge is same-range here), whatever parameter
    //! that point has. No refit of the p-curve brings the edge below that.
    //! The nearest point is sought on the curves themselves, a scan and a
    //! few Newton steps: the point found lies no nearer than the nearest of
    //! all, so the distance errs only towards the refit. Negative where it
    //! cannot be measured.
    double DistanceToPCurve (const TopoDS_Edge& theEdge) const
    {
        const opencascade::handle<Geom_Surface>& aSurface = mySurface->Surface();
        double                                   aFirst = 0., aLast = 0., aPFirst = 0., aPLast = 0.;
        const opencascade::handle<Geom_Curve>    aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
        const opencascade::handle<Geom2d_Curve>  aPCurve = BRep_Tool::CurveOnSurface (theEdge, aSurface, TopLoc_Location(), aPFirst, aPLast);
        if (aCurve.IsNull() || aPCurve.IsNull() || !(aPLast > aPFirst)) {
            return -1.;
        }
        // As many points as the kernel's same-parameter measure takes.
        const int    aCount = 23;
        const double aStep = (aLast - aFirst) / aCount;
        try {
            const auto aSquare = [&] (double theParameter, const gp_Pnt& thePoint) {
                const gp_Pnt2d aUV = aPCurve->Value (std::min (aPLast, std::max (aPFirst, theParameter)));
                return aSurface->Value (aUV.X(), aUV.Y()).SquareDistance (thePoint);
            };
            double aLargest = 0.;
            for (int i = 0; i <= aCount; ++i) {
                const double aGuess = aFirst + aStep * i;
                const gp_Pnt aPoint = aCurve->Value (aGuess);
                // A scan of the window, then Gauss-Newton steps from its best:
                // every point tried bounds the distance from above.
                const int    aScan = 8;
                const double aLower = std::max (aPFirst, aGuess - 2. * aStep), anUpper = std::min (aPLast, aGuess + 2. * aStep);
                double       aBest = aGuess, aBestSquare = aSquare (aGuess, aPoint);
                for (int k = 0; k <= aScan; ++k) {
                    const double aParameter = aLower + (anUpper - aLower) * k / aScan;
                    const double aSquareK = aSquare (aParameter, aPoint);
                    if (aSquareK < aBestSquare) {
                        aBestSquare = aSquareK;
                        aBest = aParameter;
                    }
                }
                double aParameter = aBest;
                for (int k = 0; k < 8; ++k) {
                    gp_Pnt2d aUV;
                    gp_Vec2d aTangent;
                    aPCurve->D1 (aParameter, aUV, aTangent);
                    gp_Pnt aOnSurface;
                    gp_Vec aDU, aDV;
                    aSurface->D1 (aUV.X(), aUV.Y(), aOnSurface, aDU, aDV);
                    const gp_Vec aDerivative = aDU * aTangent.X() + aDV * aTangent.Y();
                    const double aNorm = aDerivative.SquareMagnitude();
                    if (!(aNorm > 0.)) {
                        break;
                    }
                    aParameter = std::min (anUpper, std::max (aLower, aParameter - gp_Vec (aPoint, aOnSurface).Dot (aDerivative) / aNorm));
                    aBestSquare = std::min (aBestSquare, aSquare (aParameter, aPoint));
                }
                aLargest = std::max (aLargest, std::sqrt (aBestSquare));
            }
            return aLargest;
        } catch (const Standard_Failure&) {
            return -1.;
        }
    }

    //! How far the p-curve, put on the surface, lies from the model space
    //! curve's path: points of it, four per pole, each projected onto the
    //! curve, whatever parameter that finds. Negative where it cannot be
    //! measured.
    double PathDistance (const TopoDS_Edge& theEdge) const
    {
        const opencascade::handle<Geom_Surface>& aSurface = mySurface->Surface();
        double                                   aFirst = 0., aLast = 0., aPFirst = 0., aPLast = 0.;
        const opencascade::handle<Geom_Curve>    aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
        const opencascade::handle<Geom2d_Curve>  aPCurve = BRep_Tool::CurveOnSurface (theEdge, aSurface, TopLoc_Location(), aPFirst, aPLast);
        if (aCurve.IsNull() || aPCurve.IsNull() || !(aPLast > aPFirst) || !(aLast > aFirst)) {
            return -1.;
        }
        const Geom2d_BSplineCurve* aBSpline = dynamic_cast<const Geom2d_BSplineCurve*> (aPCurve.get());
        const int aCount = std::min (THE_PATH_SAMPLES, std::max (23, aBSpline ? 4 * aBSpline->NbPoles() : 0));
        try {
            GeomAPI_ProjectPointOnCurve aProjection;
            aProjection.Init (aCurve, aFirst, aLast);
            double aLargest = 0.;
            for (int i = 0; i <= aCount; ++i) {
                const gp_Pnt2d aUV = aPCurve->Value (aPFirst + (aPLast - aPFirst) * i / aCount);
                aProjection.Perform (aSurface->Value (aUV.X(), aUV.Y()));
                if (aProjection.NbPoints() == 0) {
                    return -1.;
                }
                aLargest = std::max (aLargest, aProjection.LowerDistance());
            }
            return aLargest;
        } catch (const Standard_Failure&) {
            return -1.;
        }
    }

    //! The most points PathDistance projects.
    static constexpr int THE_PATH_SAMPLES = 1000;

    //! Where the model space curve runs along the p-curve's path within
    //! theResolution but with other parameters (each point of the one lies
    //! on the other, at another parameter), replaces it by the curve the
    //! kernel builds from the p-curve on the surface, as it builds a missing
    //! one (to 1e-7), and raises the vertices to reach its ends. The file's
    //! two curves agree within its resolution; the p-curve is what bounds
    //! the face. Called where the parameters lie farther apart than the
    //! widest tolerance healing gives (THE_WIDEST_MEASURED): healing's refit
    //! of the p-curve onto the model curve then moves the boundary off the
    //! file's and, across many spans, may reach no better than ten times
    //! the resolution (bug23591_VZ-387: parameters 101 mm apart, a refit
    //! 0.021 mm off its p-curve, 0.067 wide); nearer, the refit keeps it.
    //! False, the edge untouched, where the paths lie farther apart or the
    //! curve cannot be built.
    bool RebuildCurveFromPCurve (const TopoDS_Edge& theEdge, double theResolution) const
    {
        const double aDistance = PathDistance (theEdge);
        if (!(aDistance >= 0. && aDistance <= theResolution)) {
            return false;
        }
        TopLoc_Location                       aLocation;
        double                                aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aLocation, aFirst, aLast);
        const double                          aTolerance = BRep_Tool::Tolerance (theEdge);
        BRep_Builder                          aBuilder;
        aBuilder.UpdateEdge (theEdge, opencascade::handle<Geom_Curve>(), aLocation, aTolerance);
        bool isBuilt = false;
        try {
            isBuilt = BRepLib::BuildCurve3d (theEdge, Precision::Confusion()) && BRep_Tool::SameParameter (theEdge);
        } catch (const Standard_Failure&) {
            isBuilt = false;
        }
        if (!isBuilt) {
            aBuilder.UpdateEdge (theEdge, aCurve, aLocation, aTolerance);
            aBuilder.Range (theEdge, aFirst, aLast, Standard_True);
            aBuilder.SameParameter (theEdge, Standard_True);
            return false;
        }
        ShapeFix_Edge().FixVertexTolerance (theEdge);
        return true;
    }

    //! Flags as same-parameter the edges of the least tolerance whose p-curves
    //! already agree with the model space curve within the file's resolution,
    //! measured as the kernel's repair measures a flagged edge, and widens
    //! the edge (and its vertices) to that deviation where it lies above the
    //! edge's tolerance. Healing then only measures them again instead of
    //! refitting p-curves to a precision the file never claimed: the
    //! kernel's own reading flags every such edge and widens it, whatever
    //! the deviation. Seams, and edges given a wider tolerance, are left to
    //! healing.
    //!
    //! A B-spline p-curve ranged otherwise than its model space curve (files
    //! write them over [0, 1] beside lines over their length) is first mapped
    //! linearly onto the curve's range, which moves no point of it. It is
    //! kept when it then agrees within the resolution, or no worse inside
    //! than at its ends: a refit keeps the ends where they are, so it could
    //! not reach a smaller tolerance. Failing that, a p-curve of Bezier spans
    //! is tried with each span mapped onto its own stretch of the curve (see
    //! MapSpansOntoCurve), under the same bound. Failing that too, an edge
    //! whose p-curve is a chain of Bezier spans (see IsBezierChain) and
    //! whose curve lies on that p-curve's path within the resolution (see
    //! DistanceToPCurve) is flagged all the same and widened to its
    //! deviation, up to THE_WIDEST_MEASURED: its parameters run otherwise
    //! than the curve's inside the spans, as CATIA writes them. The kernel's
    //! reading gives such an edge that deviation; the refit healing would
    //! run instead, across spans that meet with no continuity, costs more
    //! than all the rest of the read and often reaches no better. Failing
    //! that, an edge whose curve runs along the p-curve's path within the
    //! resolution with parameters more than THE_WIDEST_MEASURED apart gets
    //! the curve built from the p-curve (see RebuildCurveFromPCurve),
    //! flagged and widened to what it then deviates. Otherwise the p-curve goes back as it was, to be
    //! refitted by healing.
    void MarkSameParameter (const TopoDS_Wire& theWire) const
    {
        const opencascade::handle<Geom_Surface>& aSurface = mySurface->Surface();
        const IGES_ReaderParametersImpl&         aParameters = IGESGTopo_GeneratorContext::ParametersOf (myGen);
        const double                             aResolution = aParameters.Resolution;
        BRep_Builder                             aBuilder;
        for (TopExp_Explorer anEdges (theWire, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
            if (BRep_Tool::SameParameter (anEdge) || BRep_Tool::Degenerated (anEdge) || BRep_Tool::Tolerance (anEdge) > Precision::Confusion()
                || BRep_Tool::IsClosed (anEdge, aSurface, TopLoc_Location())) {
                continue;
            }
            Moved  aMoved;
            double aBound = aResolution, aPFirst = 0., aPLast = 0.;
            if (!BRep_Tool::SameRange (anEdge)) {
                if (!MoveOntoCurveRange (anEdge, aMoved)) {
                    continue;
                }
                // The kernel's measure samples the ends otherwise, a few 1e-10 off.
                aBound = std::max (aBound, aMoved.EndDeviation * (1. + 1e-3));
            }
            aBuilder.SameParameter (anEdge, Standard_True);
            ShapeAnalysis_Edge anAnalysis;
            double             aDeviation = 0.;
            bool               isOff = anAnalysis.CheckSameParameter (anEdge, aDeviation);
            const auto         isRejected = [&]() { return anAnalysis.Status (ShapeExtend_FAIL) || !(aDeviation <= aBound); };
            if (isRejected() && aMoved.Rep) {
                const opencascade::handle<Geom2d_Curve> aSpans = MapSpansOntoCurve (anEdge, aMoved);
                if (!aSpans.IsNull()) {
                    aMoved.Rep->PCurve (aSpans);
                    aMoved.Rep->Update();
                    isOff = anAnalysis.CheckSameParameter (anEdge, aDeviation);
                }
            }
            if (isRejected() && !anAnalysis.Status (ShapeExtend_FAIL) && aDeviation <= THE_WIDEST_MEASURED
                && IsBezierChain (BRep_Tool::CurveOnSurface (anEdge, aSurface, TopLoc_Location(), aPFirst, aPLast).get())) {
                // The curve lies on the p-curve's path within the resolution,
                // only their parameters disagree: the kernel's reading keeps
                // such a p-curve and widens the edge to what it deviates.
                const double aDistance = DistanceToPCurve (anEdge);
                if (aDistance >= 0. && aDistance <= aResolution) {
                    aBound = aDeviation;
                }
            }
            if (isRejected() && !anAnalysis.Status (ShapeExtend_FAIL) && aDeviation > THE_WIDEST_MEASURED
                && RebuildCurveFromPCurve (anEdge, aResolution)) {
                // The p-curve bounds the face as the file gives it; the
                // curve built from it agrees with it by construction.
                isOff = anAnalysis.CheckSameParameter (anEdge, aDeviation);
                aBound = std::max (aBound, aDeviation);
            }
            if (isRejected()) {
                aBuilder.SameParameter (anEdge, Standard_False);
                if (aMoved.Rep) {
                    aMoved.Rep->PCurve (aMoved.PCurve);
                    aMoved.Rep->SetRange (aMoved.First, aMoved.Last);
                    aMoved.Rep->Update();
                    aBuilder.SameRange (anEdge, Standard_False);
                }
            } else {
                if (isOff) {
                    aBuilder.UpdateEdge (anEdge, aDeviation);
                    for (TopoDS_Iterator aVertices (anEdge); aVertices.More(); aVertices.Next()) {
                        aBuilder.UpdateVertex (TopoDS::Vertex (aVertices.Value()), aDeviation);
                    }
                }
                if (aParameters.MeasuredEdges) {
                    aParameters.MeasuredEdges->Add (anEdge, aDeviation);
                }
            }
        }
    }

    const IGESGTopo_FaceBoundaryConverter::DataProvider& myProvider;
    Base_GeneratorV2&                                    myGen;
    opencascade::handle<Standard_Transient>              mySurfaceHolder;
    const BaseGGeom_Surface*                             mySurface;
};

class IGESGTopo_BoundaryDataProvider : public IGESGTopo_FaceBoundaryConverter::DataProvider
{
public:
    IGESGTopo_BoundaryDataProvider (const boost::intrusive_ptr<IGESSchema_Boundary>& theEntity, const IGESGTopo_WireContext* theContext)
        : DataProvider (theEntity), myEntity (*theEntity), myContext (theContext) {}

    IGESSchema_EntityPtr FaceEntity() const override { return myContext ? myContext->FaceEntity : nullptr; }
    IGESSchema_EntityPtr SurfaceEntity() const override { return myContext ? myContext->SurfaceEntity : nullptr; }
    int CurveCount() const override { return static_cast<int> (myEntity.curves.size()); }
    int ParameterCurveCount (int i) const override
    {
        return i < static_cast<int> (myEntity.parameterCurves.size()) ? static_cast<int> (myEntity.parameterCurves[i].size()) : 0;
    }
    IGESSchema_EntityPtr ParameterCurve (int i, int j) const override { return myEntity.parameterCurves[i][j]; }
    IGESSchema_EntityPtr ModelCurve (int i) const override { return myEntity.curves[i]; }
    bool IsCurveReversed (int i) const override { return i < static_cast<int> (myEntity.senses.size()) && myEntity.senses[i] == 2; }
    void Preference (bool& theModel, bool& theParameter) const override
    {
        theModel = myEntity.preferredRepresentation == 1;
        theParameter = myEntity.preferredRepresentation == 2;
    }

private:
    const IGESSchema_Boundary&   myEntity;
    const IGESGTopo_WireContext* myContext;
};

class IGESGTopo_CurveOnSurfaceDataProvider : public IGESGTopo_FaceBoundaryConverter::DataProvider
{
public:
    IGESGTopo_CurveOnSurfaceDataProvider (const boost::intrusive_ptr<IGESSchema_CurveOnSurface>& theEntity,
                                          const IGESGTopo_WireContext*                          theContext)
        : DataProvider (theEntity), myEntity (*theEntity), myContext (theContext) {}

    IGESSchema_EntityPtr FaceEntity() const override { return myContext ? myContext->FaceEntity : nullptr; }
    IGESSchema_EntityPtr SurfaceEntity() const override { return myContext ? myContext->SurfaceEntity : nullptr; }
    int CurveCount() const override { return 1; }
    int ParameterCurveCount (int) const override { return myEntity.parameterCurve ? 1 : 0; }
    IGESSchema_EntityPtr ParameterCurve (int, int) const override { return myEntity.parameterCurve; }
    IGESSchema_EntityPtr ModelCurve (int) const override { return myEntity.modelCurve; }
    bool IsCurveReversed (int) const override { return false; }
    void Preference (bool& theModel, bool& theParameter) const override
    {
        theModel = false;
        theParameter = false;
        if (myEntity.preferredRepresentation == 1) {
            theParameter = true;
        } else if (myEntity.preferredRepresentation == 2) {
            theModel = true;
        } else if (myEntity.creationFlag == 3) {
            theParameter = true;
        } else if (myEntity.creationFlag == 1) {
            theModel = true;
        }
    }

private:
    const IGESSchema_CurveOnSurface& myEntity;
    const IGESGTopo_WireContext*     myContext;
};

} // namespace

void IGESGTopo_FaceBoundaryConverter::Convert (const DataProvider& theProvider, opencascade::handle<Standard_Transient>& theTarget,
                                               Base_GeneratorV2& theGenerator)
{
    const int aCount = theProvider.CurveCount();
    bool      isModelComplete = true;
    bool      isParameterComplete = static_cast<bool> (theProvider.SurfaceEntity());
    for (int i = 0; i < aCount; ++i) {
        isModelComplete = isModelComplete && theProvider.ModelCurve (i);
        const int aParameterCount = theProvider.ParameterCurveCount (i);
        isParameterComplete = isParameterComplete && aParameterCount > 0;
        for (int j = 0; j < aParameterCount && isParameterComplete; ++j) {
            isParameterComplete = static_cast<bool> (theProvider.ParameterCurve (i, j));
        }
    }
    IGESGTopo_FaceBoundary_Builder aBuilder (theProvider, theGenerator);
    if (!isModelComplete && !isParameterComplete) {
        theGenerator.AddFail (theProvider.Entity, "No available curve representations");
        return;
    }
    if (!isParameterComplete) {
        aBuilder.BuildWire (true, false, theTarget);
        return;
    }
    if (!isModelComplete) {
        aBuilder.BuildWire (false, true, theTarget);
        return;
    }
    const int aMode = IGESGTopo_GeneratorContext::ParametersOf (theGenerator).SurfaceCurveMode;
    if (aMode == 2) {
        aBuilder.BuildWire (true, false, theTarget);
    } else if (aMode == 1) {
        aBuilder.BuildWire (false, true, theTarget) || aBuilder.BuildWire (true, false, theTarget);
    } else if (!aBuilder.BuildWire (true, true, theTarget)) {
        bool isModel = false, isParameter = false;
        theProvider.Preference (isModel, isParameter);
        if (isParameter) {
            aBuilder.BuildWire (false, true, theTarget) || aBuilder.BuildWire (true, false, theTarget);
        } else {
            aBuilder.BuildWire (true, false, theTarget);
        }
    }
}

template <>
void IGESG_Driver<IGESSchema_Boundary>::Paste (const boost::intrusive_ptr<IGESSchema_Boundary>& theEntity,
                                               opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
    const IGESGTopo_BoundaryDataProvider aProvider (theEntity, dynamic_cast<const IGESGTopo_WireContext*> (&theContext));
    IGESGTopo_FaceBoundaryConverter::Convert (aProvider, theResult, *theContext.Generator());
}

template <>
void IGESG_Driver<IGESSchema_CurveOnSurface>::Paste (const boost::intrusive_ptr<IGESSchema_CurveOnSurface>& theEntity,
                                                     opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext)
{
    const IGESGTopo_CurveOnSurfaceDataProvider aProvider (theEntity, dynamic_cast<const IGESGTopo_WireContext*> (&theContext));
    IGESGTopo_FaceBoundaryConverter::Convert (aProvider, theResult, *theContext.Generator());
}

} // namespace internal
} // namespace velto
