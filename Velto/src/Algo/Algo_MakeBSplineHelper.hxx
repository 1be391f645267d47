#ifndef _Algo_MakeBSplineHelper_HeaderFile
#define _Algo_MakeBSplineHelper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <NCollection_Array1.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TColgp_HArray2OfPnt.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! Turns raw B-spline data as exchange files store it into valid kernel
//! curves and surfaces: the data is checked and a problem reported as text
//! (never raised), overloaded knots are capped with their extra poles
//! dropped, knot values made strictly increasing, overshooting end groups
//! clamped, and a closed result is made periodic.
//!
//! The kernel-array forms correct the caller's knot array in place. The
//! tolerance is the closure tolerance; -1 (or anything below the floor: 1e-7
//! in 3D, the parametric confusion in 2D) means the floor.
class VELTO_EXPORT Algo_MakeBSplineHelper
{
public:
    typedef std::basic_string<char, std::char_traits<char>, Base_Allocator<char>> ErrorType;
    typedef std::vector<double, Base_Allocator<double>>                           RealVector;
    typedef std::vector<int, Base_Allocator<int>>                                 IntVector;
    typedef std::vector<gp_Pnt, Base_Allocator<gp_Pnt>>                           PntVector;
    typedef std::vector<gp_Pnt2d, Base_Allocator<gp_Pnt2d>>                       Pnt2dVector;
    typedef std::vector<PntVector, Base_Allocator<PntVector>>                     PntRows;
    typedef std::vector<RealVector, Base_Allocator<RealVector>>                   RealRows;

    //! A problem is attached to theEntity as a failure through theGenerator
    //! (silent when it is null).
    static opencascade::handle<Geom2d_BSplineCurve> MakeBSpline (int                                             theDegree,
                                                                 const opencascade::handle<TColgp_HArray1OfPnt2d>& thePoles,
                                                                 const opencascade::handle<TColStd_HArray1OfReal>& theWeights,
                                                                 const opencascade::handle<TColStd_HArray1OfReal>& theKnots,
                                                                 const opencascade::handle<TColStd_HArray1OfInteger>& theMults,
                                                                 Base_GeneratorV2*                                theGenerator,
                                                                 const opencascade::handle<Standard_Transient>&   theEntity,
                                                                 double                                          theTolerance);

    static opencascade::handle<Geom_BSplineCurve> MakeBSpline (int                                             theDegree,
                                                               const opencascade::handle<TColgp_HArray1OfPnt>&   thePoles,
                                                               const opencascade::handle<TColStd_HArray1OfReal>& theWeights,
                                                               const opencascade::handle<TColStd_HArray1OfReal>& theKnots,
                                                               const opencascade::handle<TColStd_HArray1OfInteger>& theMults,
                                                               Base_GeneratorV2*                                theGenerator,
                                                               const opencascade::handle<Standard_Transient>&   theEntity,
                                                               double                                          theTolerance);

    //! A problem is written into *theError (when not null). Null or empty
    //! weights mean a non-rational curve.
    static opencascade::handle<Geom2d_BSplineCurve> MakeBSpline (int                 theDegree,
                                                                 const Pnt2dVector& thePoles,
                                                                 const RealVector*  theWeights,
                                                                 const RealVector&  theKnots,
                                                                 const IntVector&   theMults,
                                                                 double             theTolerance,
                                                                 ErrorType*         theError);

    static opencascade::handle<Geom_BSplineCurve> MakeBSpline (int               theDegree,
                                                               const PntVector&  thePoles,
                                                               const RealVector* theWeights,
                                                               const RealVector& theKnots,
                                                               const IntVector&  theMults,
                                                               double            theTolerance,
                                                               ErrorType*        theError);

    //! From a flat knot sequence, a knot of multiplicity m repeated m times.
    static opencascade::handle<Geom_BSplineCurve> MakeBSpline (int               theDegree,
                                                               const PntVector&  thePoles,
                                                               const RealVector* theWeights,
                                                               const RealVector& theFlatKnots,
                                                               double            theTolerance,
                                                               ErrorType*        theError);

    //! Pole rows run along U, columns along V.
    static opencascade::handle<Geom_BSplineSurface> MakeBSplineSurface (int theUDegree, int theVDegree,
                                                                       const opencascade::handle<TColgp_HArray2OfPnt>&      thePoles,
                                                                       const opencascade::handle<TColStd_HArray2OfReal>&    theWeights,
                                                                       const opencascade::handle<TColStd_HArray1OfReal>&    theUKnots,
                                                                       const opencascade::handle<TColStd_HArray1OfReal>&    theVKnots,
                                                                       const opencascade::handle<TColStd_HArray1OfInteger>& theUMults,
                                                                       const opencascade::handle<TColStd_HArray1OfInteger>& theVMults,
                                                                       double     theTolerance,
                                                                       ErrorType* theError);

    //! The outer vector runs along U; every row must be as long as the first.
    static opencascade::handle<Geom_BSplineSurface> MakeBSplineSurface (int theUDegree, int theVDegree,
                                                                       const PntRows&    thePoles,
                                                                       const RealRows*   theWeights,
                                                                       const RealVector& theUKnots,
                                                                       const RealVector& theVKnots,
                                                                       const IntVector&  theUMults,
                                                                       const IntVector&  theVMults,
                                                                       double            theTolerance,
                                                                       ErrorType*        theError);

    static opencascade::handle<Geom_BSplineSurface> MakeBSplineSurface (int theUDegree, int theVDegree,
                                                                       const PntRows&    thePoles,
                                                                       const RealRows*   theWeights,
                                                                       const RealVector& theUFlatKnots,
                                                                       const RealVector& theVFlatKnots,
                                                                       double            theTolerance,
                                                                       ErrorType*        theError);

    //! Whether theKnots (distinct knots or a flat sequence, theCount of
    //! them in file order) decrease somewhere by more than a writer's own
    //! arithmetic leaves (a billionth of the knot): the construction would
    //! force them into order, another curve than the one written. When they
    //! do, theText (when not null) tells the first such pair: "its knots
    //! decrease (0.8, then 0.2)".
    static bool IsDecreasing (const double* theKnots, size_t theCount, std::string* theText);

    //! Splits a flat sequence into distinct knots (equal values only) and
    //! multiplicities; an empty sequence gives empty arrays.
    static void FlatArrayToMults (const NCollection_Array1<double>&          theFlat,
                                  opencascade::handle<TColStd_HArray1OfReal>&    theKnots,
                                  opencascade::handle<TColStd_HArray1OfInteger>& theMults);

    //! Appends to theKnots and theMults; a value joins the current knot when
    //! it is closer than 2^-52 to the knot's first value.
    static void FlatArrayToMults (const RealVector& theFlat, RealVector& theKnots, IntVector& theMults);
};

} // namespace internal
} // namespace velto

#endif
