#ifndef _AlgoGeom_BlendBoundSurface_HeaderFile
#define _AlgoGeom_BlendBoundSurface_HeaderFile

#include <AlgoGeom_UserDefinedSurface.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Geom_Curve.hxx>

#include <cstdint>

namespace velto {
namespace internal {

class AlgoGeom_RollingBallSurface;

//! One boundary of a rolling-ball blend (the line where the ball touches a
//! support) presented as a degenerate surface: every question is answered
//! by the blend at the boundary's V, its V range is that single value.
class VELTO_EXPORT AlgoGeom_BlendBoundSurface : public AlgoGeom_UserDefinedSurface
{
public:
    AlgoGeom_BlendBoundSurface (const boost::intrusive_ptr<AlgoGeom_RollingBallSurface>& theBlend, int theBoundary,
                                bool theSense);

    const boost::intrusive_ptr<AlgoGeom_RollingBallSurface>& Blend() const { return myBlend; }

    //! Puts the boundary on another blend of the same supports: a reader
    //! continues a boundary onto the blend that covers more of it.
    void SetBlend (const boost::intrusive_ptr<AlgoGeom_RollingBallSurface>& theBlend) { myBlend = theBlend; }
    int  Boundary() const { return myBoundary; }
    bool Sense() const { return mySense; }

    //! The V of the boundary on the blend.
    int RealBoundary() const;

    //! The blend's approximation cut at the boundary; empty without one.
    opencascade::handle<Geom_Curve> Approximation() const;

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
    gp_Vec DN (const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
               const Standard_Integer theNv) const override;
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

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_BlendBoundSurface, AlgoGeom_UserDefinedSurface)

protected:
    //! For subclasses that evaluate themselves.
    AlgoGeom_BlendBoundSurface() : myBoundary (0), mySense (true) {}

private:
    boost::intrusive_ptr<AlgoGeom_RollingBallSurface> myBlend;
    int8_t                                            myBoundary;
    bool                                              mySense;
};

} // namespace internal
} // namespace velto

#endif
