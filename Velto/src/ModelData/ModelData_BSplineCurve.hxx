#ifndef _ModelData_BSplineCurve_HeaderFile
#define _ModelData_BSplineCurve_HeaderFile

#include <ModelData_Curve.hxx>
#include <ModelData_Point.hxx>

class Geom_BSplineCurve;

namespace velto {

//! A B-spline curve, wrapped around a kernel curve or built from plain
//! arrays: poles in curve order, optional weights (one per pole), distinct
//! knots and one multiplicity per knot. Single-element indices run from 1.
class VELTO_EXPORT ModelData_BSplineCurve : public ModelData_Curve
{
public:
    ModelData_BSplineCurve (const opencascade::handle<Geom_BSplineCurve>& theGeom);

    //! Throws std::invalid_argument when the counts do not fit; the kernel's
    //! own construction errors pass through.
    ModelData_BSplineCurve (const ModelData_Point* thePoles, int theNbPoles,
                            const double* theKnots, int theNbKnots,
                            const int* theMults, int theDegree, bool theIsPeriodic);

    //! The rational form; a curve whose weights are all equal is stored as
    //! non-rational.
    ModelData_BSplineCurve (const ModelData_Point* thePoles, const double* theWeights, int theNbPoles,
                            const double* theKnots, int theNbKnots,
                            const int* theMults, int theDegree, bool theIsPeriodic);

    operator const opencascade::handle<Geom_BSplineCurve>& () const;

    int Degree() const;
    int NumberOfKnots() const;
    int NumberOfPoles() const;

    double Knot (int theIndex) const;
    int Multiplicity (int theIndex) const;
    ModelData_Point Pole (int theIndex) const;
    double Weight (int theIndex) const;

    //! Each writes every value in order into the caller's array (room for
    //! NumberOfKnots or NumberOfPoles elements) and returns the count
    //! written; a null array writes nothing and gives 0.
    int Knots (double* theKnots) const;
    int Multiplicities (int* theMults) const;
    int Poles (ModelData_Point* thePoles) const;
    int Weights (double* theWeights) const;
};

} // namespace velto

#endif
