#ifndef _RhinoModelG_GeomConverter_HeaderFile
#define _RhinoModelG_GeomConverter_HeaderFile

#include <RhinoBase_Geometry.hxx>

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cstddef>

namespace velto {
namespace internal {

//! Turns the curves and surfaces of a 3dm file into kernel geometry. A
//! kernel curve or surface may be parametrised differently from the file's:
//! the result carries the linear map from the file's parameters to the
//! kernel's (and for surfaces whether u and v trade places). Geometry that
//! does not make a valid kernel object gives a null handle.
class VELTO_EXPORT RhinoModelG_GeomConverter
{
public:
    struct Curve3d
    {
        opencascade::handle<Geom_Curve> Curve;
        double Scale = 1., Shift = 0.;
        double First = 0., Last = 0.; //!< the kernel range of the whole curve
        double Map (double t) const { return Scale * t + Shift; }
    };

    struct Curve2d
    {
        opencascade::handle<Geom2d_Curve> Curve;
        double Scale = 1., Shift = 0.;
        double First = 0., Last = 0.;
        double Map (double t) const { return Scale * t + Shift; }
    };

    //! (u, v) of the file to the kernel's: swapped first, then each scaled
    //! and shifted.
    struct Surface
    {
        opencascade::handle<Geom_Surface> Surface;
        bool   Swap = false;
        double ScaleU = 1., ShiftU = 0., ScaleV = 1., ShiftV = 0.;
        double UMin = 0., UMax = 0., VMin = 0., VMax = 0.; //!< kernel bounds
        //! Whether the map turns loops over (a clockwise loop in the file
        //! is counter-clockwise in the kernel's parameters).
        bool Mirrors() const { return Swap != ((ScaleU < 0.) != (ScaleV < 0.)); }
        bool IsIdentity() const { return !Swap && ScaleU == 1. && ShiftU == 0. && ScaleV == 1. && ShiftV == 0.; }
    };

    //! Coordinates are multiplied by theScale (file units to millimetres);
    //! parameters are not. theFileSize bounds the nets built from products
    //! of curves: see MaxNetPoles.
    explicit RhinoModelG_GeomConverter (double theScale, size_t theFileSize = 0)
        : myScale (theScale), myMaxNetPoles (MaxNetPoles (theFileSize))
    {}

    //! The control points a net that the file stores as curves may have: one
    //! per byte of the file, at least 65,536 (256 x 256) and at most 4
    //! million. A net is the product of curves that the file bounds one by
    //! one: a few bytes of curves would otherwise spell millions of points.
    static double MaxNetPoles (size_t theFileSize)
    {
        return std::min (4e6, std::max (65536., static_cast<double> (theFileSize)));
    }

    Curve3d Convert3d (const RhinoBase_Curve& theCurve) const;
    Curve2d Convert2d (const RhinoBase_Curve& theCurve) const;
    Surface Convert (const RhinoBase_Surface& theSurface) const;

    //! The 2D curve in the surface's kernel parameters.
    static opencascade::handle<Geom2d_Curve> ToSurfaceParameters (const opencascade::handle<Geom2d_Curve>& theCurve,
                                                                  const Surface&                           theSurface);

    double Scale() const { return myScale; }

    //! A direction of the file (a frame's axis, an extrusion's up, an end
    //! plane's normal) as a kernel vector. Only its direction means
    //! anything: one of components beyond 1 is brought to a largest
    //! component of 1, where the kernel's products of it cannot overflow.
    static gp_Vec Direction (const RhinoBase_Point& theDirection);

private:
    //! theScale for 3D, 1 for curves in parameter space.
    Curve3d Convert (const RhinoBase_Curve& theCurve, double theScale, int theDepth) const;

private:
    double myScale;
    double myMaxNetPoles;
};

} // namespace internal
} // namespace velto

#endif
