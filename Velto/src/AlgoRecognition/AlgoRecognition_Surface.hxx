#ifndef _AlgoRecognition_Surface_HeaderFile
#define _AlgoRecognition_Surface_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>

#include <array>

namespace velto {
namespace internal {

//! Decides whether a free-form surface over a parameter rectangle is, within
//! a tolerance, a point, a plane, a sphere, a cylinder, a cone or a torus,
//! from fifteen fixed samples: a plane test, a quadric fitted through nine
//! samples and checked on the other six, and a torus fitted to circular iso
//! curves. Status after Perform: 0 not recognised, 1 a point, 3 a surface.
class VELTO_EXPORT AlgoRecognition_Surface
{
public:
    typedef std::array<std::array<double, 2>, 2> Bounds; //!< {{umin, umax}, {vmin, vmax}}

    explicit AlgoRecognition_Surface (const boost::intrusive_ptr<Geom_Surface>& theSurface);
    AlgoRecognition_Surface (const boost::intrusive_ptr<Geom_Surface>& theSurface, const Bounds& theBounds);
    ~AlgoRecognition_Surface();

    void Init (const boost::intrusive_ptr<Geom_Surface>& theSurface, const Bounds& theBounds);
    void SetTolerance (double theTolerance) { myTolerance = theTolerance; }
    bool Perform();

    int Status() const { return myStatus; }
    gp_Pnt ResultPoint() const { return myResultPoint; }
    //! Always empty after Perform.
    const boost::intrusive_ptr<Geom_Curve>& ResultCurve() const { return myResultCurve; }
    const boost::intrusive_ptr<Geom_Surface>& Result() const { return myResult; }
    double MaxDeviation() const { return myMaxDeviation; }

private:
    bool IsPoint (const gp_Pnt (&theP)[15]);
    bool IsPlane (const gp_Pnt (&theP)[15]);
    //! -1 when no quadric applies (the torus is tried next), else whether
    //! the candidate passed its check.
    int  IsQuadric (const gp_Pnt (&theP)[15]);
    bool IsTorus (const gp_Pnt (&theP)[15]);

    boost::intrusive_ptr<Geom_Surface> mySurface;
    Bounds                             myBounds;
    int                                myStatus;
    gp_Pnt                             myResultPoint;
    boost::intrusive_ptr<Geom_Curve>   myResultCurve;
    double                             myTolerance;
    boost::intrusive_ptr<Geom_Surface> myResult;
    double                             myMaxDeviation;
};

} // namespace internal
} // namespace velto

#endif
