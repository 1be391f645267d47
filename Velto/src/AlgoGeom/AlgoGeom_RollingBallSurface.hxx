#ifndef _AlgoGeom_RollingBallSurface_HeaderFile
#define _AlgoGeom_RollingBallSurface_HeaderFile

#include <AlgoBlend_PointData.hxx>
#include <AlgoBlend_SupportV2.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_ProceduralSurface.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Geom_BezierCurve.hxx>
#include <Geom_Curve.hxx>

#include <array>
#include <utility>

namespace velto {
namespace internal {

//! The procedural rolling-ball blend: the surface swept by the arc of a ball
//! rolling along a spine (the path of its centre) while touching two
//! supports. U is the spine parameter; V runs across the section from the
//! contact with support 0 (V = 0) to the contact with support 1 (V = 1), a
//! point being the spherical interpolation of the two radius vectors. A
//! B-spline approximation is made at construction.
class VELTO_EXPORT AlgoGeom_RollingBallSurface : public AlgoGeom_ProceduralSurface
{
public:
    typedef std::array<boost::intrusive_ptr<Geom_Surface>, 2>                    SupportArray;
    typedef std::array<std::pair<boost::intrusive_ptr<Geom_Surface>, bool>, 2>   SurfaceArray;
    typedef AlgoGeom_IntersectionCurve::LimitArray                               LimitArray;

    //! 1 marks a blend the source calls E; the surface does not consult it.
    enum BlendType
    {
        BlendTypeR = 0,
        BlendTypeE = 1
    };

    //! From support objects; radii swapped when theIsReversed.
    static boost::intrusive_ptr<AlgoGeom_RollingBallSurface> Build (const boost::intrusive_ptr<Geom_Curve>& theSpine,
                                                                    const LimitArray&                       theLimits,
                                                                    const AlgoBlend_SupportV2Pair&          theSupports,
                                                                    bool                                    theIsReversed,
                                                                    const std::array<double, 2>&            theRadii);

    //! From support surfaces with their flips (a flip negates the radius).
    static boost::intrusive_ptr<AlgoGeom_RollingBallSurface> Build (const boost::intrusive_ptr<Geom_Curve>& theSpine,
                                                                    const LimitArray&                       theLimits,
                                                                    const SurfaceArray&                     theSurfaces,
                                                                    const std::array<double, 2>&            theRadii,
                                                                    bool                                    theIsReversed,
                                                                    BlendType                               theType);

    //! The path of the ball centre.
    const boost::intrusive_ptr<Geom_Curve>& Spine() const { return mySpine; }

    //! The two support surfaces as given (empty when built from supports).
    const SupportArray& Supports() const { return mySupports; }

    //! The surfaces contact points are evaluated on.
    const SupportArray& EquivalentSupports() const { return myEquivalent; }

    //! The support objects of the projections.
    const AlgoBlend_SupportV2Pair& SupportObjects() const { return mySupportObjects; }

    //! The ball radius measured from support 0 or 1, signed.
    double Radius (int theIndex) const { return myRadii[theIndex]; }

    double Offset (int theIndex) const { return myOffsets[theIndex]; }

    //! The working tolerance of projections, at least 1e-7.
    double Tolerance() const { return myTolerance; }

    const AlgoBlend_PointDataVec& Chart() const { return myChart; }
    const LimitArray&             Limits() const { return myLimits; }
    int                           Flags() const { return myFlags; }
    bool                          IsReversed() const { return myIsReversed; }
    const std::array<double, 2>&  PathRange() const { return myPathRange; }

    //! The ball has no size: the surface is its spine.
    bool IsCurve() const;

    //! The stored support index of the caller's support theIndex.
    int SupportIndex (int theIndex) const;

    //! Completes a record whose spine parameter is set; throws
    //! std::exception where no chart serves the parameter.
    void FillPointAtParameter (AlgoBlend_PointData& theRecord) const;

    //! Solves the contacts of the record's ball centre from chart record
    //! theStart.
    void ProjectPoint (AlgoBlend_PointData& theRecord, int theStart) const;

    //! An estimate of V of a point at the signed theDistance off the
    //! surface near the section at theU.
    double VParameterHint (const gp_Pnt& theP, double theU, double theDistance) const;

    //! The section at theU as a rational quadratic through both contacts
    //! and the section's middle: the arc itself when the radius vectors
    //! have one length.
    opencascade::handle<Geom_BezierCurve> GetIsoU (double theU) const;

    //! Finite-difference derivatives of the exact surface.
    gp_Vec DerivDu (double theU, double theV) const;
    gp_Vec DerivDv (double theU, double theV) const;

    void Transform (const gp_Trsf& theTrsf) override;
    opencascade::handle<Geom_Geometry> Copy() const override;
    void UReverse() override;
    Standard_Real UReversedParameter (const Standard_Real theU) const override;
    void VReverse() override;
    Standard_Real VReversedParameter (const Standard_Real theV) const override;
    void Bounds (Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const override;
    Standard_Boolean IsUClosed() const override;
    Standard_Boolean IsVClosed() const override;
    Standard_Boolean IsUPeriodic() const override;
    Standard_Boolean IsVPeriodic() const override;

    //! Orders above 1 come from the approximation; without one the
    //! derivative is undefined (Geom_UndefinedDerivative).
    gp_Vec DN (const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
               const Standard_Integer theNv) const override;

    //! The point exactly; order 1 exactly (U by differences); orders 2 and 3
    //! from the approximation, or Geom_UndefinedDerivative without one.
    bool DN (double theU, double theV, int theN, gp_Pnt& theP, gp_Vec* theD) const override;

    void DomainExtension (std::array<std::array<double, 2>, 2>& theExtension) const override;
    GeomAbs_Shape UContinuity() const override;
    GeomAbs_Shape VContinuity() const override;
    int NbUIntervals (GeomAbs_Shape theContinuity) const override;
    int NbVIntervals (GeomAbs_Shape theContinuity) const override;
    void UIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const override;
    void VIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const override;
    double UResolution (double theTolerance3d) const override;
    double VResolution (double theTolerance3d) const override;

    opencascade::handle<Geom_Surface> ComputeApproximation() const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_RollingBallSurface, AlgoGeom_ProceduralSurface)

protected:
    //! A surface over given data only, for subclasses that evaluate
    //! themselves.
    AlgoGeom_RollingBallSurface (const boost::intrusive_ptr<Geom_Curve>& theSpine, const SupportArray& theSupports,
                                 const std::array<double, 2>& theRadii, double theTolerance);

    AlgoGeom_RollingBallSurface (const boost::intrusive_ptr<Geom_Curve>& theSpine, const LimitArray& theLimits,
                                 const AlgoBlend_SupportV2Pair& theSupports, bool theIsReversed,
                                 const std::array<double, 2>& theRadii);

    AlgoGeom_RollingBallSurface (const boost::intrusive_ptr<Geom_Curve>& theSpine, const LimitArray& theLimits,
                                 const SurfaceArray& theSurfaces, const std::array<double, 2>& theRadii, bool theIsReversed,
                                 BlendType theType);

    void Construct();
    void ComputePathRange();
    void ComputeChartVec (AlgoBlend_PointDataVec::base_type* theUnused = nullptr);

    int                              myFlags;
    AlgoBlend_PointDataVec           myChart;
    double                           myTolerance;
    boost::intrusive_ptr<Geom_Curve> mySpine;
    LimitArray                       myLimits;
    std::array<double, 2>            myPathRange;
    std::array<double, 2>            myConstructedRange;
    bool                             myIsReversed;
    SupportArray                     mySupports;
    SupportArray                     myEquivalent;
    AlgoBlend_SupportV2Pair          mySupportObjects;
    std::array<double, 2>            myRadii;
    std::array<double, 2>            myOffsets;
};

} // namespace internal
} // namespace velto

#endif
