#ifndef _Algo_VarBlendSection_HeaderFile
#define _Algo_VarBlendSection_HeaderFile

#include <AlgoBlend_HArray1OfIntersection.hxx>
#include <Base_Macro.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Surface.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_Transient.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2.hxx>

namespace velto {
namespace internal {

//! One cross-section of a variable blend, built in the plane normal to the
//! spine from the plane's sections of the two supports (the spine point is
//! the 2D origin) and the law values at the spine position, as the 2D poles
//! and weights of one Bezier segment running from support 1 to support 2.
class VELTO_EXPORT VarBlendSection : public Standard_Transient
{
    DEFINE_STANDARD_RTTIEXT (VarBlendSection, Standard_Transient)
public:
    virtual void SectionShape (int& theNbPoles, int& theNbKnots, int& theDegree) const = 0;
    virtual bool IsRational() const = 0;

    //! False, the poles and weights untouched, when a support's section
    //! offers no point.
    virtual bool ComputeSection (const gp_Ax2& theAxes, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter1,
                                 const gp_Pnt2d& theLaw1, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter2,
                                 const gp_Pnt2d& theLaw2, TColgp_Array1OfPnt2d& thePoles,
                                 TColStd_Array1OfReal& theWeights) const = 0;

    virtual double MaximalSection (const opencascade::handle<Geom2d_Curve>& theLaw1,
                                   const opencascade::handle<Geom2d_Curve>& theLaw2) const = 0;
    virtual void   GetMinimalWeight (TColStd_Array1OfReal& theWeights) const = 0;
    virtual int    Degree() const = 0;

    //! Degree + 1 at the array's first two indices.
    void Mults (TColStd_Array1OfInteger& theMults) const;

    //! The arc around theCentre from theStart towards theEnd, the shorter
    //! way, in the quasi-angular form (7 poles); a start on the centre or a
    //! vanishing angle collapse it.
    static void Arc (const gp_Pnt2d& theCentre, const gp_Pnt2d& theStart, const gp_Pnt2d& theEnd,
                     TColgp_Array1OfPnt2d& thePoles, TColStd_Array1OfReal& theWeights);
};

DEFINE_STANDARD_HANDLE (VarBlendSection, Standard_Transient)

//! A straight segment between the points of the two sections nearest to the
//! spine point; the laws do not shape it.
class VELTO_EXPORT ChamferSection : public VarBlendSection
{
    DEFINE_STANDARD_RTTIEXT (ChamferSection, VarBlendSection)
public:
    ChamferSection() {}
    explicit ChamferSection (const opencascade::handle<Geom2d_BSplineCurve>& theRoundingLaw) : myRoundingLaw (theRoundingLaw) {}

    const opencascade::handle<Geom2d_BSplineCurve>& RoundingLaw() const { return myRoundingLaw; }

    void SectionShape (int& theNbPoles, int& theNbKnots, int& theDegree) const override;
    bool IsRational() const override { return false; }
    bool ComputeSection (const gp_Ax2& theAxes, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter1,
                         const gp_Pnt2d& theLaw1, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter2,
                         const gp_Pnt2d& theLaw2, TColgp_Array1OfPnt2d& thePoles, TColStd_Array1OfReal& theWeights) const override;
    double MaximalSection (const opencascade::handle<Geom2d_Curve>& theLaw1,
                           const opencascade::handle<Geom2d_Curve>& theLaw2) const override;
    void GetMinimalWeight (TColStd_Array1OfReal& theWeights) const override;
    int  Degree() const override { return 1; }

private:
    opencascade::handle<Geom2d_BSplineCurve> myRoundingLaw;
};

//! A circular arc whose centre is the meeting point, nearest to the spine
//! point, of the two support sections offset by the law radii towards the
//! side of each support's normal (the other side with the side flag).
class VELTO_EXPORT CircularSection : public VarBlendSection
{
    DEFINE_STANDARD_RTTIEXT (CircularSection, VarBlendSection)
public:
    CircularSection (const opencascade::handle<Geom_Surface>& theSurface1,
                     const opencascade::handle<Geom_Surface>& theSurface2, bool theSide);

    void SectionShape (int& theNbPoles, int& theNbKnots, int& theDegree) const override;
    bool IsRational() const override { return true; }
    bool ComputeSection (const gp_Ax2& theAxes, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter1,
                         const gp_Pnt2d& theLaw1, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter2,
                         const gp_Pnt2d& theLaw2, TColgp_Array1OfPnt2d& thePoles, TColStd_Array1OfReal& theWeights) const override;
    double MaximalSection (const opencascade::handle<Geom2d_Curve>& theLaw1,
                           const opencascade::handle<Geom2d_Curve>& theLaw2) const override;
    void GetMinimalWeight (TColStd_Array1OfReal& theWeights) const override;
    int  Degree() const override { return 6; }

    //! The section curve offset by theR towards the support's normal side.
    opencascade::handle<Geom2d_Curve> Offset (const gp_Ax2& theAxes, const opencascade::handle<Geom2d_Curve>& theCurve,
                                              double theR, const opencascade::handle<ShapeAnalysis_Surface>& theSurface) const;

private:
    opencascade::handle<ShapeAnalysis_Surface> mySurfaces[2];
    bool                                       mySide;
};

//! An elliptic arc whose axes follow the two law values (X and Y of law 1),
//! starting on the support the start flag names.
class VELTO_EXPORT RotEllipseSection : public VarBlendSection
{
    DEFINE_STANDARD_RTTIEXT (RotEllipseSection, VarBlendSection)
public:
    explicit RotEllipseSection (bool theStart) : myStart (theStart) {}

    void SectionShape (int& theNbPoles, int& theNbKnots, int& theDegree) const override;
    bool IsRational() const override { return true; }
    bool ComputeSection (const gp_Ax2& theAxes, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter1,
                         const gp_Pnt2d& theLaw1, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter2,
                         const gp_Pnt2d& theLaw2, TColgp_Array1OfPnt2d& thePoles, TColStd_Array1OfReal& theWeights) const override;
    double MaximalSection (const opencascade::handle<Geom2d_Curve>& theLaw1,
                           const opencascade::handle<Geom2d_Curve>& theLaw2) const override;
    void GetMinimalWeight (TColStd_Array1OfReal& theWeights) const override;
    int  Degree() const override { return 6; }

private:
    bool myStart;
};

//! The arc of the ball of the law radius around the spine point, between
//! the points of the two sections at that distance.
class VELTO_EXPORT RollingBallSection : public VarBlendSection
{
    DEFINE_STANDARD_RTTIEXT (RollingBallSection, VarBlendSection)
public:
    void SectionShape (int& theNbPoles, int& theNbKnots, int& theDegree) const override;
    bool IsRational() const override { return true; }
    bool ComputeSection (const gp_Ax2& theAxes, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter1,
                         const gp_Pnt2d& theLaw1, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter2,
                         const gp_Pnt2d& theLaw2, TColgp_Array1OfPnt2d& thePoles, TColStd_Array1OfReal& theWeights) const override;
    double MaximalSection (const opencascade::handle<Geom2d_Curve>& theLaw1,
                           const opencascade::handle<Geom2d_Curve>& theLaw2) const override;
    void GetMinimalWeight (TColStd_Array1OfReal& theWeights) const override;
    int  Degree() const override { return 6; }
};

} // namespace internal
} // namespace velto

#endif
