#ifndef _Algo_Surface_HeaderFile
#define _Algo_Surface_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>

#include <GeomAbs_Shape.hxx>
#include <Base_NoAssignment.hxx>
#include <Algo_VarBlendSweepFunction.hxx>

#include <GeomAdaptor_Curve.hxx>
#include <GeomFill_Trihedron.hxx>
#include <NCollection_List.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <gp_Ax3.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf2d.hxx>

#include <boost/container/small_vector.hpp>

#include <array>

class TopoDS_Face;

namespace velto {
class ModelData_Box2d;
namespace internal {

//! Stateless operations on surfaces around the moment they cross between a
//! file format and the kernel: continuity upgrade and the surface a face
//! carries for readers, continuity breaks for meshers, re-parametrisation
//! for the surface builders.
class VELTO_EXPORT Algo_Surface
{
public:
    typedef boost::container::small_vector<double, 32, Base_Allocator<double>> BreakList;
    typedef std::array<BreakList, 2>                                           BreakLists;

    //! Prepares a face's surface for a writer: simplified (trims, offsets,
    //! swept surfaces), converted to a B-spline where the format cannot take
    //! the type (Bezier surfaces; extrusions with theLinearExtrusions; swept
    //! surfaces over trimmed curves with theTrimmedCurves; swept surfaces over
    //! Bezier, offset, hyperbola and parabola curves), and made right-handed.
    //! theReversed tells whether a face on the result must be reversed,
    //! theTrsf carries the old parameters to the new ones. True when the
    //! surface changed.
    static bool PreprocessSurface (const opencascade::handle<Geom_Surface>& theSurface,
                                   double theU1, double theU2, double theV1, double theV2,
                                   opencascade::handle<Geom_Surface>& theResult,
                                   bool&                              theReversed,
                                   gp_Trsf2d&                         theTrsf,
                                   bool                               theLinearExtrusions,
                                   bool                               theTrimmedCurves);

    //! Over the face's parameter bounds, in place, swept surfaces over
    //! trimmed curves converted.
    static bool PreprocessSurface (opencascade::handle<Geom_Surface>& theSurface,
                                   const TopoDS_Face&                 theFace,
                                   bool&                              theReversed,
                                   gp_Trsf2d&                         theTrsf,
                                   bool                               theLinearExtrusions);

    //! Maps the U (V) knots of a B-spline surface linearly onto
    //! [theFirst, theLast], in place. False for any other surface.
    static bool ReparametrizeU (const opencascade::handle<Geom_Surface>& theSurface, double theFirst, double theLast);
    static bool ReparametrizeV (const opencascade::handle<Geom_Surface>& theSurface, double theFirst, double theLast);

    //! The U and V parameters inside theBox where the surface loses the
    //! continuity theOrder, breaks closer than the direction's minimum length
    //! thinned out. Each list starts at the box's minimum and ends at its
    //! maximum. An inverted box raises the kernel's construction error.
    static BreakLists ContinuityIntervals (const opencascade::handle<Geom_Surface>& theSurface,
                                           const ModelData_Box2d&                   theBox,
                                           GeomAbs_Shape                            theOrder,
                                           const std::array<double, 2>&             theMinLengths);

    //! A surface of continuity theCriterion within theTolerance, by knot
    //! removal, then degree elevation, then a doubled tolerance (theIncreased
    //! is then set). False when the input already has the criterion or
    //! nothing could be made one patch; theResult is then untouched. May raise
    //! the degree of the given B-spline surface or swept basis curve.
    static bool UpgradeContinuity (const opencascade::handle<Geom_Surface>& theSurface,
                                   GeomAbs_Shape                            theCriterion,
                                   double                                   theTolerance,
                                   opencascade::handle<Geom_Surface>&       theResult,
                                   bool&                                    theIncreased);

    //! The surface to put on a face: trims dropped, procedural surfaces by
    //! their approximation, own offset surfaces by the kernel's.
    static opencascade::handle<Geom_Surface> SurfaceForFace (const opencascade::handle<Geom_Surface>& theSurface);

    //! Both parameter limits of the curve below 1e100 in magnitude.
    static bool IsBounded (const opencascade::handle<Geom_Curve>& theCurve);

    //! The curve over [theFirst, theLast] as a B-spline (within 1e-4 when it
    //! must be approximated), its knots mapped onto [theNewFirst, theNewLast];
    //! a reversed range gives the reversed curve. Null when no B-spline results.
    static opencascade::handle<Geom_BSplineCurve> ConvertCurve (const opencascade::handle<Geom_Curve>& theCurve,
                                                                double theFirst, double theLast,
                                                                double theNewFirst, double theNewLast);

    //! Forwards to the free function.
    static opencascade::handle<Geom_SurfaceOfRevolution> MakeLemonToroidalSurface (const gp_Ax3& thePosition,
                                                                                   double theMajorRadius,
                                                                                   double theMinorRadius);
};

//! The section of a tube at a path parameter.
class VELTO_EXPORT TubeIsoProvider
{
public:
    virtual ~TubeIsoProvider() {}
    virtual opencascade::handle<Geom_Curve> Iso (double theT) const = 0;
};

//! The circle of the given radius normal to the path at the parameter;
//! empty where the path's derivatives vanish.
class VELTO_EXPORT TubePathIsoProvider : public TubeIsoProvider, public Base_NoAssignment
{
public:
    TubePathIsoProvider (const opencascade::handle<GeomAdaptor_Curve>& thePath, double theRadius)
        : myPath (thePath), myRadius (theRadius) {}

    opencascade::handle<Geom_Curve> Iso (double theT) const override;

private:
    opencascade::handle<GeomAdaptor_Curve> myPath;
    double                                 myRadius;
};

//! The profile swept along the path with the given moving frame (infinite
//! curves bounded to the ranges given); an elementary surface when the
//! kernel recognises one, else a B-spline within 1e-4. Empty when the kernel
//! makes nothing.
VELTO_EXPORT opencascade::handle<Geom_Surface> MakeSurface (const opencascade::handle<Geom_Curve>& thePath,
                                                            double thePathFirst, double thePathLast,
                                                            const opencascade::handle<Geom_Curve>& theProfile,
                                                            double theProfileFirst, double theProfileLast,
                                                            GeomFill_Trihedron theTrihedron);

//! The ruled surface between two curves (converted to B-splines first
//! unless they are B-splines, trimmed or not), linear across them.
VELTO_EXPORT opencascade::handle<Geom_Surface> MakeRuledSurface (const opencascade::handle<Geom_Curve>& theCurve1,
                                                                 const opencascade::handle<Geom_Curve>& theCurve2);

//! The same with its knots mapped onto the U and V ranges (a B-spline only).
VELTO_EXPORT opencascade::handle<Geom_Surface> MakeRuledSurface (const opencascade::handle<Geom_Curve>& theCurve1,
                                                                 const opencascade::handle<Geom_Curve>& theCurve2,
                                                                 const std::array<double, 2>&          theURange,
                                                                 const std::array<double, 2>&          theVRange);

//! A B-spline surface skinned through the section curves in order, U over [0, 1].
VELTO_EXPORT opencascade::handle<Geom_Surface> MakeSkinSurface (const NCollection_List<opencascade::handle<Geom_Curve>>& theCurves);

//! A plate through its constraints (Adaptor3d_CurveOnSurface: touching
//! tangentially; GeomAdaptor_Curve: passing through; Geom_CartesianPoint),
//! approximated by a B-spline within 1e-4; other items are ignored. An empty
//! list raises Standard_ConstructionError. theTolerance is not used: the plate
//! works with fixed tolerances.
VELTO_EXPORT opencascade::handle<Geom_Surface> MakeSurface (const NCollection_List<opencascade::handle<Standard_Transient>>& theConstraints,
                                                            double theTolerance, int theNbPointsOnCurve, int theNbIterations,
                                                            int theMaxDegree);

//! The self-intersecting torus of major radius theMajorRadius (negative) and
//! minor radius |theMinorRadius|, 0 < -major < minor: the revolution of the
//! arc of the generating circle on the positive side of the axis. Empty
//! outside that range.
VELTO_EXPORT opencascade::handle<Geom_SurfaceOfRevolution> MakeLemonToroidalSurface (const gp_Ax3& thePosition,
                                                                                     double theMajorRadius,
                                                                                     double theMinorRadius);

//! The tube of |theRadius| around the path, V along the path over
//! [theVFirst, theVLast]; a cylinder around an infinite line.
VELTO_EXPORT opencascade::handle<Geom_Surface> MakePipeSurface (const opencascade::handle<Geom_Curve>& thePath,
                                                                double theRadius, double theVFirst, double theVLast);

//! A circular section of |theRadius| swept along the path, turned so that it
//! starts towards the guide; U runs around the section over [theUFirst, theULast].
VELTO_EXPORT opencascade::handle<Geom_Surface> MakePipeSurface (const opencascade::handle<GeomAdaptor_Curve>& thePath,
                                                                const opencascade::handle<Geom_Curve>&        theGuide,
                                                                double theRadius, double theUFirst, double theULast);

//! The half of a circle or ellipse in a plane through theAxis, centred on
//! it, that covers a surface of revolution once; empty for every other case.
VELTO_EXPORT opencascade::handle<Geom_TrimmedCurve> AdjustGeneratrix (const opencascade::handle<Geom_Curve>& theCurve,
                                                                      const gp_Ax1&                           theAxis);

//! The rolling-ball blend of |theRadius| between two supports along the
//! path (U across the blend over [theUFirst, theULast], V along the path over
//! [theVFirst, theVLast]). A direct support gives its contact itself (a curve
//! is the contact, a surface receives the path's projection); otherwise a
//! curve support is matched to the tube's end sections, and the ball's
//! nearest points serve as the last resort. When no blend can be made (or
//! the path is unbounded) theFellBack is set and the tube around the path
//! is returned. Empty only when even the tube cannot be made.
VELTO_EXPORT opencascade::handle<Geom_Surface> MakeRBSurface (const opencascade::handle<Geom_Curve>&    thePath,
                                                              const opencascade::handle<Geom_Geometry>& theLeft,
                                                              bool                                      theLeftDirect,
                                                              const opencascade::handle<Geom_Geometry>& theRight,
                                                              bool                                      theRightDirect,
                                                              double                                    theRadius,
                                                              double                                    theUFirst,
                                                              double                                    theULast,
                                                              double                                    theVFirst,
                                                              double                                    theVLast,
                                                              bool&                                     theFellBack);

//! The variable-radius blend the sweep function describes, approximated
//! within 1e-4 as a B-spline surface with U across the blend over
//! [theFirst, theLast] (the function's section range is set to it). Empty
//! when the spine is not a kernel curve adaptor or the approximation fails.
VELTO_EXPORT opencascade::handle<Geom_Surface> MakeVarBlendSurface (const opencascade::handle<Algo_VarBlendSweepFunction>& theFunction,
                                                                    double theFirst, double theLast);

} // namespace internal
} // namespace velto

#endif
