#ifndef _AlgoGeom_IsoCurve_HeaderFile
#define _AlgoGeom_IsoCurve_HeaderFile

#include <AlgoGeom_UserDefinedCurve.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <GeomAbs_IsoType.hxx>
#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

//! The exact iso line of any surface: v -> S(c, v) for the U iso, u -> S(u, c)
//! otherwise. It evaluates through the surface's own virtual evaluators, so the
//! iso line of an extended or procedural surface stays exact.
class VELTO_EXPORT AlgoGeom_IsoCurve : public AlgoGeom_UserDefinedCurve
{
public:
    AlgoGeom_IsoCurve (const boost::intrusive_ptr<Geom_Surface>& theSurface, GeomAbs_IsoType theType, double theValue);

    const boost::intrusive_ptr<Geom_Surface>& Surface() const { return mySurface; }
    double IsoValue() const { return myValue; }
    GeomAbs_IsoType IsoType() const { return myType; }

    //! Nothing: the curve follows its surface, which it never modifies.
    void Transform (const gp_Trsf& theTrsf) override;
    opencascade::handle<Geom_Geometry> Copy() const override;

    //! Only toggles the flag that ReversedParameter reads; evaluation and
    //! limits stay those of the surface.
    void Reverse() override;
    Standard_Real ReversedParameter (const Standard_Real theU) const override;
    Standard_Real TransformedParameter (const Standard_Real theU, const gp_Trsf& theTrsf) const override;
    Standard_Real ParametricTransformation (const gp_Trsf& theTrsf) const override;

    Standard_Real FirstParameter() const override;
    Standard_Real LastParameter() const override;
    Standard_Boolean IsClosed() const override;
    Standard_Boolean IsPeriodic() const override;
    Standard_Real Period() const override;
    GeomAbs_Shape Continuity() const override;

    gp_Vec DN (const Standard_Real theU, const Standard_Integer theN) const override;
    bool DN (double theU, int theN, gp_Pnt& theP, gp_Vec* theV) const override;

    int NbIntervals (GeomAbs_Shape theContinuity) const override;
    void Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const override;
    double Resolution (double theTolerance3d) const override;
    void DomainExtension (std::array<double, 2>& theExtension) const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_IsoCurve, AlgoGeom_UserDefinedCurve)

private:
    bool isUIso() const { return myType == GeomAbs_IsoU; }

    boost::intrusive_ptr<Geom_Surface> mySurface;
    double myValue;
    GeomAbs_IsoType myType;
    bool myIsReversed;
};

} // namespace internal
} // namespace velto

#endif
