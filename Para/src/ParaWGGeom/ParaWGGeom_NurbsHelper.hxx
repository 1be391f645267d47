/*
 * Builds the nodes of a B-spline curve from a 2D or 3D kernel curve through one set of templates;
 * overloads on the point type supply the dimension, the finite test and the coordinates. The
 * finite test of a whole curve is separate: MakeCurve does not run it, so a caller that needs it
 * must call it first. MakeCurve creates the tree, fills in the poles and then the knots, and binds
 * every node except the B_CURVE, which it returns unbound to its caller.
 */
#ifndef _ParaWGGeom_NurbsHelper_HeaderFile
#define _ParaWGGeom_NurbsHelper_HeaderFile

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_BSPLINE_VERTICES.hxx>
#include <ParaSchema_B_CURVE.hxx>
#include <ParaSchema_CURVE_DATA.hxx>
#include <ParaSchema_KNOT_MULT.hxx>
#include <ParaSchema_KNOT_SET.hxx>
#include <ParaSchema_NURBS_CURVE.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>

#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#include <cmath>
#include <limits>

namespace velto {
namespace internal {

//! The node trees of B-spline curves, for 3D curves and for pcurves alike:
//! B_CURVE, CURVE_DATA, NURBS_CURVE, control points and knots, every
//! auxiliary node held by the generator.
class ParaWGGeom_NurbsHelper
{
public:
    // Only the argument's type selects the result; the point's value is not read.
    static int Dimension (const gp_Pnt&) { return 3; }
    static int Dimension (const gp_Pnt2d&) { return 2; }

    static bool IsFinite (const gp_Pnt& thePoint) { return ParaWGGeom_GeometryDriverHelper::IsFinite (thePoint.XYZ()); }
    static bool IsFinite (const gp_Pnt2d& thePoint) { return std::isfinite (thePoint.X()) && std::isfinite (thePoint.Y()); }

    static void Coordinates (const gp_Pnt& thePoint, double theCoords[3])
    {
        theCoords[0] = thePoint.X();
        theCoords[1] = thePoint.Y();
        theCoords[2] = thePoint.Z();
    }
    // The third slot is padding for pcurves: FillVertices stops at the dimension, 2, and does not
    // copy it.
    static void Coordinates (const gp_Pnt2d& thePoint, double theCoords[3])
    {
        theCoords[0] = thePoint.X();
        theCoords[1] = thePoint.Y();
        theCoords[2] = 0.0;
    }

    //! Whether every pole, weight and knot is a finite number.
    template <typename C>
    static bool IsFinite (const C& theCurve)
    {
        for (int i = 1; i <= theCurve.NbPoles(); ++i) {
            // The inner call picks a point overload, because a non-template match wins over the
            // template. A weight is read only from a rational curve.
            if (!IsFinite (theCurve.Pole (i)) || (theCurve.IsRational() && !std::isfinite (theCurve.Weight (i)))) {
                return false;
            }
        }
        for (int i = 1; i <= theCurve.NbKnots(); ++i) {
            if (!std::isfinite (theCurve.Knot (i))) {
                return false;
            }
        }
        return true;
    }

    //! The knots and multiplicities of theCurve's distinct knots, held by the
    //! generator.
    template <typename C>
    static void Knots (const C& theCurve, Base_GeneratorV2* theGenerator, opencascade::handle<KNOT_SET>& theKnots,
                       opencascade::handle<KNOT_MULT>& theMults)
    {
        const int aNbKnots = theCurve.NbKnots();
        theKnots           = new KNOT_SET();
        theMults           = new KNOT_MULT();
        theKnots->knots.resize (static_cast<size_t> (aNbKnots));
        theMults->mult.resize (static_cast<size_t> (aNbKnots));
        // Kernel indices start at 1, those of the vectors at 0. A clamped cubic with four poles
        // over [0, 1] gives knots {0, 1} and mult {4, 4}: each distinct knot is stored once, with
        // its repetition at the same index of the other array.
        for (int i = 1; i <= aNbKnots; ++i) {
            theKnots->knots[static_cast<size_t> (i - 1)] = theCurve.Knot (i);
            theMults->mult[static_cast<size_t> (i - 1)]  = static_cast<short> (theCurve.Multiplicity (i));
        }
        theGenerator->Bind (theKnots);
        theGenerator->Bind (theMults);
    }

    //! Control point (w x / c, w y / c, [w z / c], [w]) after control point;
    //! with theCoef exactly 1 and no weights, the coordinates as they are.
    template <typename P, typename W>
    static void FillVertices (BSPLINE_VERTICES& theVertices, int theNbPoles, const P& thePole, const W& theWeight,
                              bool theIsRational, int theDim, double theCoef)
    {
        // A rational 3D curve takes 3 + 1 = 4 reals a pole, so 5 poles fill 20; a non-rational
        // pcurve takes 2 a pole. The loop below must write exactly this many, as aValue advances
        // without a bounds check.
        const size_t aDim = static_cast<size_t> (theDim + (theIsRational ? 1 : 0));
        theVertices.vertices.resize (aDim * static_cast<size_t> (theNbPoles));
        // The doubles next to 1 differ from it by about 1e-16, far more than this limit, so any
        // coefficient other than 1 itself counts as scaled.
        const bool isScaled = theIsRational || std::abs (theCoef - 1.0) > std::numeric_limits<double>::min();
        double*    aValue   = theVertices.vertices.data();
        for (int i = 1; i <= theNbPoles; ++i) {
            double aCoords[3];
            Coordinates (thePole (i), aCoords);
            // Pole (2, 4, 6) with weight 0.5 and coefficient 2 is stored as 0.5, 1, 1.5, 0.5: the
            // coordinates are weighted and divided, the weight is not divided.
            const double w = theIsRational ? theWeight (i) : 1.0;
            for (int k = 0; k < theDim; ++k) {
                *aValue++ = isScaled ? (w * aCoords[k]) / theCoef : aCoords[k];
            }
            if (theIsRational) {
                *aValue++ = w;
            }
        }
    }

    //! The B_CURVE of a non-periodic working copy of theSource (theCurve
    //! itself when the source is not periodic); theCoef divides 3D poles,
    //! 1 leaves pcurve poles alone.
    template <typename C>
    static opencascade::handle<B_CURVE> MakeCurve (const C& theSource, const C& theCurve, bool theIsClosed, double theCoef,
                                                  Base_GeneratorV2* theGenerator)
    {
        const bool                           isRational = theCurve.IsRational();
        const int                            aDim       = Dimension (theCurve.Pole (1));
        const opencascade::handle<B_CURVE>   aNode      = new B_CURVE();
        aNode->tolerance                                = ParaBase::THE_NULL_REAL;
        const opencascade::handle<CURVE_DATA> aData     = new CURVE_DATA();
        aData->self_int                                 = 1;
        theGenerator->Bind (aData);
        aNode->data.SetEntity (aData);
        const opencascade::handle<NURBS_CURVE> aNurbs = new NURBS_CURVE();
        theGenerator->Bind (aNurbs);
        aNode->nurbs.SetEntity (aNurbs);

        aNurbs->degree     = static_cast<short> (theCurve.Degree());
        aNurbs->rational   = isRational;
        // Periodicity comes from the source, since the working copy is no longer periodic; degree,
        // poles and knots come from the copy, so that their counts agree with each other.
        aNurbs->periodic   = theSource.IsPeriodic();
        aNode->periodic    = theSource.IsPeriodic();
        aNurbs->closed     = theIsClosed;
        // Must equal the stride that FillVertices uses, or the flat array of reals would be split
        // into the wrong poles.
        aNurbs->vertex_dim = static_cast<short> (aDim + (isRational ? 1 : 0));
        aNurbs->curve_form = 1;
        aNurbs->knot_type  = 1;
        aNurbs->n_vertices = theCurve.NbPoles();

        const opencascade::handle<BSPLINE_VERTICES> aVertices = new BSPLINE_VERTICES();
        theGenerator->Bind (aVertices);
        aNurbs->bspline_vertices.SetEntity (aVertices);
        FillVertices (*aVertices, theCurve.NbPoles(), [&theCurve] (int i) { return theCurve.Pole (i); },
                      [&theCurve] (int i) { return theCurve.Weight (i); }, isRational, aDim, theCoef);

        // Counts distinct knots, 2 for the clamped cubic above, not the 8 that their
        // multiplicities add up to. Knot values are not divided by theCoef.
        aNurbs->n_knots = theCurve.NbKnots();
        opencascade::handle<KNOT_SET>  aKnots;
        opencascade::handle<KNOT_MULT> aMults;
        Knots (theCurve, theGenerator, aKnots, aMults);
        aNurbs->knots.SetEntity (aKnots);
        aNurbs->knot_mult.SetEntity (aMults);
        return aNode;
    }
};

} // namespace internal
} // namespace velto

#endif
