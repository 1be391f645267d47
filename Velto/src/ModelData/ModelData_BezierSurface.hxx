#ifndef _ModelData_BezierSurface_HeaderFile
#define _ModelData_BezierSurface_HeaderFile

#include <ModelData_Point.hxx>
#include <ModelData_Surface.hxx>

class Geom_BezierSurface;

namespace velto {

//! A Bezier surface over a U-major pole net (see ModelData_BSplineSurface).
class VELTO_EXPORT ModelData_BezierSurface : public ModelData_Surface
{
public:
    ModelData_BezierSurface (const opencascade::handle<Geom_BezierSurface>& theGeom);

    //! The kernel checks the net and the weights.
    ModelData_BezierSurface (const ModelData_Point* thePoles, int theNbUPoles, int theNbVPoles);
    ModelData_BezierSurface (const ModelData_Point* thePoles, const double* theWeights, int theNbUPoles, int theNbVPoles);

    operator const opencascade::handle<Geom_BezierSurface>& () const;

    int UDegree() const;
    int VDegree() const;
    int NumberOfUPoles() const;
    int NumberOfVPoles() const;
    ModelData_Point Pole (int theUIndex, int theVIndex) const;
    double Weight (int theUIndex, int theVIndex) const;

    //! The whole net, U-major; returns nbUPoles * nbVPoles, 0 for a null array.
    int Poles (ModelData_Point* thePoles) const;
    int Weights (double* theWeights) const;
};

} // namespace velto

#endif
