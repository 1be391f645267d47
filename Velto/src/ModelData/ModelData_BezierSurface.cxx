/*
 * Builds Bezier surfaces from flat arrays and copies their pole net back out in the same order.
 * Make spreads the flat input over two-dimensional kernel arrays, and the ModelData_Surface base
 * stores the resulting handle. Poles and Weights run the same index formula in the other
 * direction, so an array read from one surface can be given to a constructor with the same pole
 * counts.
 */
#include <ModelData_BezierSurface.hxx>

#include <Geom_BezierSurface.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <new>

namespace velto {

namespace ModelData_BezierSurfaceTool {

Handle (Geom_BezierSurface) Make (const ModelData_Point* thePoles, const double* theWeights, int theNbU, int theNbV)
{
    TColgp_Array2OfPnt aPoles (1, theNbU, 1, theNbV);
    for (int i = 1; i <= theNbU; ++i) {
        for (int j = 1; j <= theNbV; ++j) {
            // V runs fastest: the poles of one U row lie next to each other, and a row is theNbV
            // long. With theNbV = 3, pole (2, 1) is read from (2 - 1) * 3 + 0 = 3.
            aPoles.SetValue (i, j, thePoles[(i - 1) * theNbV + (j - 1)]);
        }
    }
    // Null weights give a non-rational surface.
    if (theWeights == nullptr) {
        return new Geom_BezierSurface (aPoles);
    }
    TColStd_Array2OfReal aWeights (1, theNbU, 1, theNbV);
    for (int i = 1; i <= theNbU; ++i) {
        for (int j = 1; j <= theNbV; ++j) {
            // Weights must use the same index as the poles, or they would be attached to the wrong
            // ones.
            aWeights.SetValue (i, j, theWeights[(i - 1) * theNbV + (j - 1)]);
        }
    }
    return new Geom_BezierSurface (aPoles, aWeights);
}

} // namespace ModelData_BezierSurfaceTool

ModelData_BezierSurface::ModelData_BezierSurface (const opencascade::handle<Geom_BezierSurface>& theGeom)
    : ModelData_Surface (theGeom, ModelData_SrfT_Bezier)
{
}

ModelData_BezierSurface::ModelData_BezierSurface (const ModelData_Point* thePoles, int theNbUPoles, int theNbVPoles)
    : ModelData_Surface (ModelData_BezierSurfaceTool::Make (thePoles, nullptr, theNbUPoles, theNbVPoles), ModelData_SrfT_Bezier)
{
}

ModelData_BezierSurface::ModelData_BezierSurface (const ModelData_Point* thePoles, const double* theWeights,
                                                  int theNbUPoles, int theNbVPoles)
    : ModelData_Surface (ModelData_BezierSurfaceTool::Make (thePoles, theWeights, theNbUPoles, theNbVPoles), ModelData_SrfT_Bezier)
{
}

// Expands to a fresh cast on each use and needs myImpl in scope, so it serves member functions
// only and is undefined after the last of them. The cast gives a null handle for any other surface
// class; the constructors keep that from arising.
#define MODELDATA_BEZIERSURFACE_GEOM Handle (Geom_BezierSurface)::DownCast (myImpl.myGeom)

int ModelData_BezierSurface::UDegree() const        { return MODELDATA_BEZIERSURFACE_GEOM->UDegree(); }
int ModelData_BezierSurface::VDegree() const        { return MODELDATA_BEZIERSURFACE_GEOM->VDegree(); }
int ModelData_BezierSurface::NumberOfUPoles() const { return MODELDATA_BEZIERSURFACE_GEOM->NbUPoles(); }
int ModelData_BezierSurface::NumberOfVPoles() const { return MODELDATA_BEZIERSURFACE_GEOM->NbVPoles(); }
ModelData_Point ModelData_BezierSurface::Pole (int theU, int theV) const { return MODELDATA_BEZIERSURFACE_GEOM->Pole (theU, theV); }
double ModelData_BezierSurface::Weight (int theU, int theV) const        { return MODELDATA_BEZIERSURFACE_GEOM->Weight (theU, theV); }

int ModelData_BezierSurface::Poles (ModelData_Point* thePoles) const
{
    if (thePoles == nullptr) {
        return 0;
    }
    const Handle (Geom_BezierSurface) aS = MODELDATA_BEZIERSURFACE_GEOM;
    // The counts come from the surface and fix how much is written: a net of 4 by 3 fills 12
    // elements, and the caller's array must have room for them.
    const int aNbU = aS->NbUPoles(), aNbV = aS->NbVPoles();
    for (int i = 1; i <= aNbU; ++i) {
        for (int j = 1; j <= aNbV; ++j) {
            // Inverse of the lookup in Make; a change to one formula must be made in the other and
            // in Weights as well.
            thePoles[(i - 1) * aNbV + (j - 1)] = aS->Pole (i, j);
        }
    }
    return aNbU * aNbV;
}

int ModelData_BezierSurface::Weights (double* theWeights) const
{
    if (theWeights == nullptr) {
        return 0;
    }
    const Handle (Geom_BezierSurface) aS = MODELDATA_BEZIERSURFACE_GEOM;
    const int aNbU = aS->NbUPoles(), aNbV = aS->NbVPoles();
    for (int i = 1; i <= aNbU; ++i) {
        for (int j = 1; j <= aNbV; ++j) {
            // The kernel reports 1 for each pole of a non-rational surface, so the array is filled
            // in that case too.
            theWeights[(i - 1) * aNbV + (j - 1)] = aS->Weight (i, j);
        }
    }
    return aNbU * aNbV;
}

#undef MODELDATA_BEZIERSURFACE_GEOM

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_BezierSurface::operator const opencascade::handle<Geom_BezierSurface>& () const
{
    // Refers to the handle inside this object, not to a copy, so the caller must not keep the
    // reference beyond the object's life.
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_BezierSurface>*> (&myImpl.myGeom));
}

} // namespace velto
