#ifndef _ACISWGGeom_GeometryDriverHelper_HeaderFile
#define _ACISWGGeom_GeometryDriverHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

class Geom_Surface;
class Geom_SweptSurface;
class gp_Ax3;
class gp_XYZ;
class Standard_Transient;

namespace velto {
namespace internal {

class ACISGeom_CurveDef;
class ACISGeom_SplSur;
class ACISWGGeom_Surface;
class Base_GeneratorV2;

//! What the writer's geometry drivers share.
class VELTO_EXPORT ACISWGGeom_GeometryDriverHelper
{
public:
    //! The one precision of the writer's geometry: 1e-7 whatever the
    //! generator.
    static double DefaultPrecision (const Base_GeneratorV2* theGenerator);

    //! (X × Y)/|X × Y| · D > 0; a zero product counts as left-handed.
    static bool IsRightHanded (const gp_Ax3& theFrame);

    //! The factor that turns kernel lengths into file lengths: one over the
    //! generator's unit coefficient, so that surfaces and curves follow the
    //! vertices into the written unit.
    static double LengthFactor (const Base_GeneratorV2* theGenerator);

    //! The wrapped ACIS cone over the circle of theRadius about theFrame's
    //! axis at theCentre (kernel lengths), with the sine and cosine of its
    //! half-angle; a left-handed frame turns both and marks the cone
    //! reversed.
    static opencascade::handle<Standard_Transient> MakeCone (const gp_Ax3&           theFrame,
                                                              const gp_XYZ&           theCentre,
                                                              double                  theRadius,
                                                              double                  theSine,
                                                              double                  theCosine,
                                                              const Base_GeneratorV2* theGenerator);

    //! The ACIS definition of theSurface's basis curve, converted through the
    //! generator and so shared with the edges on that curve, and the curve's
    //! closure (0 open, 1 closed, 2 periodic). A trimmed basis stands for its
    //! own basis, whose parameters it keeps. Null, with "Failed to translate
    //! basis curve" on theSurface, when the curve yields no definition.
    static opencascade::handle<ACISGeom_CurveDef> PasteBasisCurve (const opencascade::handle<Geom_SweptSurface>& theSurface,
                                                                   Base_GeneratorV2*                             theGenerator,
                                                                   int&                                          theClosure);

    //! Kernel parameters of a curve into those of its ACIS definition, in
    //! place; the unbounded ends of a swept surface stay the markers they are.
    static void ToCurveRange (const opencascade::handle<ACISGeom_CurveDef>& theCurve, double theUnitCoef, double& theFirst,
                              double& theLast);

    //! The wrapped ACIS spline surface over theSplSur, whose definition has
    //! the sense theReversed.
    static opencascade::handle<ACISWGGeom_Surface> MakeSpline (const opencascade::handle<ACISGeom_SplSur>& theSplSur, bool theReversed);

    //! The singularities of theSurface into theSplSur, exchanged when the
    //! ACIS parameters are the kernel's swapped.
    static void SetSingularities (const opencascade::handle<Geom_Surface>&   theSurface,
                                  bool                                       theSwapped,
                                  const opencascade::handle<ACISGeom_SplSur>& theSplSur,
                                  const Base_GeneratorV2*                    theGenerator);

    //! The factor from a kernel curve parameter to its ACIS definition's.
    static double ParameterFactor (const opencascade::handle<ACISGeom_CurveDef>& theCurve, double theUnitCoef);
};

} // namespace internal
} // namespace velto

#endif
