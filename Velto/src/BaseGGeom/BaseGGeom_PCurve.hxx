/*
 * Holds a 2D curve and its surface by handle, so the wrapper shares ownership of both with other
 * holders.
 */
#ifndef _BaseGGeom_PCurve_HeaderFile
#define _BaseGGeom_PCurve_HeaderFile

#include <Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

//! A converted 2D curve with the surface it lies on. Not a use counter: its
//! 2D curve is always shared or copied whole.
class VELTO_EXPORT BaseGGeom_PCurve : public Standard_Transient
{
public:
    // The surface stays null until SetSurface is called.
    explicit BaseGGeom_PCurve (const opencascade::handle<Geom2d_Curve>& theCurve = nullptr) : myCurve (theCurve) {}

    // Copies the handles only: SetCurve on the copy leaves the source alone, but editing the curve
    // object itself shows in both.
    BaseGGeom_PCurve (const BaseGGeom_PCurve& theOther)
        : Standard_Transient(), myCurve (theOther.myCurve), mySurface (theOther.mySurface) {}

    // Returns a reference to the field, so a later SetCurve changes what the caller sees through
    // it.
    const opencascade::handle<Geom2d_Curve>& Curve() const { return myCurve; }
    void SetCurve (const opencascade::handle<Geom2d_Curve>& theCurve) { myCurve = theCurve; }

    const opencascade::handle<Geom_Surface>& Surface() const { return mySurface; }
    void SetSurface (const opencascade::handle<Geom_Surface>& theSurface) { mySurface = theSurface; }

    DEFINE_STANDARD_RTTIEXT (BaseGGeom_PCurve, Standard_Transient)

private:
    BaseGGeom_PCurve& operator= (const BaseGGeom_PCurve&) = delete;

    opencascade::handle<Geom2d_Curve> myCurve;
    opencascade::handle<Geom_Surface> mySurface;
};

}
}

#endif
