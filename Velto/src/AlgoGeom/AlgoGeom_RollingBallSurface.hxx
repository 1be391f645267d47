#ifndef _AlgoGeom_RollingBallSurface_HeaderFile
#define _AlgoGeom_RollingBallSurface_HeaderFile

#include <AlgoGeom_ProceduralSurface.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Geom_Curve.hxx>

#include <array>

namespace velto {
namespace internal {

//! The procedural rolling-ball blend: the surface swept by a ball rolling
//! along a spine while touching two supports. Declared here with the data
//! the geometry toolkit reads (spine, supports, radii, tolerance); its
//! construction, evaluation and approximation come with the procedural
//! geometry.
class VELTO_EXPORT AlgoGeom_RollingBallSurface : public AlgoGeom_ProceduralSurface
{
public:
    typedef std::array<boost::intrusive_ptr<Geom_Surface>, 2> SupportArray;

    //! The path of the ball centre.
    const boost::intrusive_ptr<Geom_Curve>& Spine() const { return mySpine; }

    //! The two support surfaces.
    const SupportArray& Supports() const { return mySupports; }

    //! The ball radius measured from support 0 or 1, signed.
    double Radius (int theIndex) const { return myRadii[theIndex]; }

    //! The working tolerance of projections, at least 1e-7.
    double Tolerance() const { return myTolerance; }

    //! An estimate of the second parameter of the point of the surface
    //! nearest to theP on the section at theU (theR: the expected distance).
    double VParameterHint (const gp_Pnt& theP, double theU, double theR) const;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_RollingBallSurface, AlgoGeom_ProceduralSurface)

protected:
    AlgoGeom_RollingBallSurface (const boost::intrusive_ptr<Geom_Curve>& theSpine, const SupportArray& theSupports,
                                 const std::array<double, 2>& theRadii, double theTolerance);

    boost::intrusive_ptr<Geom_Curve> mySpine;
    SupportArray mySupports;
    std::array<double, 2> myRadii;
    double myTolerance;
};

} // namespace internal
} // namespace velto

#endif
