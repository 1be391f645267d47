/*
 * Converts B-spline surfaces between plain arrays and the kernel's surface class. The array
 * constructors hand everything to one builder, which validates both directions, fills one-based
 * kernel arrays and returns the handle that the base class keeps. Readers go the other way,
 * casting that handle and copying values out. Building and reading use the same row layout, with V
 * running fastest, so a net written by Poles or Weights can be passed back to a constructor
 * unchanged.
 */
#include <ModelData_BSplineSurface.hxx>

#include <ModelData_GeomHelper.hxx>

#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <new>

namespace velto {

namespace ModelData_BSplineSurfaceTool {

// Handles one parametric direction, and is called once for U and once for V. Both target arrays
// must already be sized 1 to theNb, because the values are set in place.
void FillKnots (const double* theKnots, const int* theMults, int theNb,
                TColStd_Array1OfReal& theKnotArray, TColStd_Array1OfInteger& theMultArray)
{
    for (int i = 0; i < theNb; ++i) {
        theKnotArray.SetValue (i + 1, theKnots[i]);
        theMultArray.SetValue (i + 1, theMults[i]);
    }
}

// Shared by both array constructors, with null weights meaning a non-rational surface. The U and V
// arguments are plain pointers and integers of the same types, so swapping two of them still
// compiles; keep their order in step with the constructors.
Handle (Geom_BSplineSurface) Make (const ModelData_Point* thePoles, const double* theWeights,
                                   int theNbUPoles, int theNbVPoles,
                                   const double* theUKnots, const double* theVKnots,
                                   int theNbUKnots, int theNbVKnots,
                                   const int* theUMults, const int* theVMults,
                                   int theUDegree, int theVDegree,
                                   bool theIsUPeriodic, bool theIsVPeriodic)
{
    // Both count rules of each direction come before the degree rules, and
    // everything before any array is read.
    internal::ModelData_GeomHelper::CheckBSplinePoleCount (theNbUPoles, theUMults, theNbUKnots, theUDegree, theIsUPeriodic);
    // With a wrong V pole count and a bad U degree together, this check fails first, as the U
    // degree is only looked at afterwards.
    internal::ModelData_GeomHelper::CheckBSplinePoleCount (theNbVPoles, theVMults, theNbVKnots, theVDegree, theIsVPeriodic);
    internal::ModelData_GeomHelper::CheckBSplineDegree (theUMults, theNbUKnots, theUDegree, theIsUPeriodic);
    internal::ModelData_GeomHelper::CheckBSplineDegree (theVMults, theNbVKnots, theVDegree, theIsVPeriodic);

    TColgp_Array2OfPnt aPoles (1, theNbUPoles, 1, theNbVPoles);
    for (int i = 1; i <= theNbUPoles; ++i) {
        for (int j = 1; j <= theNbVPoles; ++j) {
            // A row holds all V poles of one U index. With 2 U poles and 3 V poles, pole (1, 3)
            // comes from element 2, pole (2, 1) from element 3 and pole (2, 3) from element 5.
            aPoles.SetValue (i, j, thePoles[(i - 1) * theNbVPoles + (j - 1)]);
        }
    }
    TColStd_Array1OfReal aUKnots (1, theNbUKnots), aVKnots (1, theNbVKnots);
    TColStd_Array1OfInteger aUMults (1, theNbUKnots), aVMults (1, theNbVKnots);
    // U and V can have different knot counts, so each direction gets arrays of its own length.
    FillKnots (theUKnots, theUMults, theNbUKnots, aUKnots, aUMults);
    FillKnots (theVKnots, theVMults, theNbVKnots, aVKnots, aVMults);
    if (theWeights == nullptr) {
        return new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults,
                                        theUDegree, theVDegree, theIsUPeriodic, theIsVPeriodic);
    }
    // Weights have the same bounds and layout as the poles, so element k of theWeights belongs to
    // element k of thePoles.
    TColStd_Array2OfReal aWeights (1, theNbUPoles, 1, theNbVPoles);
    for (int i = 1; i <= theNbUPoles; ++i) {
        for (int j = 1; j <= theNbVPoles; ++j) {
            aWeights.SetValue (i, j, theWeights[(i - 1) * theNbVPoles + (j - 1)]);
        }
    }
    return new Geom_BSplineSurface (aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults,
                                    theUDegree, theVDegree, theIsUPeriodic, theIsVPeriodic);
}

// Copies a kernel array into a caller's array from element 0, whatever the lower bound of the
// source, and returns the number written. Room for theFrom.Length() values is the caller's duty,
// as no size is passed.
int CopyReals (const TColStd_Array1OfReal& theFrom, double* theTo)
{
    if (theTo == nullptr) {
        return 0;
    }
    int n = 0;
    for (int i = theFrom.Lower(); i <= theFrom.Upper(); ++i) {
        theTo[n++] = theFrom.Value (i);
    }
    return n;
}

// Integer twin of CopyReals, used for multiplicities; a change to the null or counting rule
// belongs in both.
int CopyInts (const TColStd_Array1OfInteger& theFrom, int* theTo)
{
    if (theTo == nullptr) {
        return 0;
    }
    int n = 0;
    for (int i = theFrom.Lower(); i <= theFrom.Upper(); ++i) {
        theTo[n++] = theFrom.Value (i);
    }
    return n;
}

} // namespace ModelData_BSplineSurfaceTool

// Takes the handle without a test here; it must refer to a surface before any reader is used.
ModelData_BSplineSurface::ModelData_BSplineSurface (const opencascade::handle<Geom_BSplineSurface>& theGeom)
    : ModelData_Surface (theGeom, ModelData_SrfT_BSpline)
{
}

// The builder runs inside the base initializer, so if it throws, no surface object comes into
// being.
ModelData_BSplineSurface::ModelData_BSplineSurface (const ModelData_Point* thePoles, int theNbUPoles, int theNbVPoles,
                                                    const double* theUKnots, const double* theVKnots,
                                                    int theNbUKnots, int theNbVKnots,
                                                    const int* theUMults, const int* theVMults,
                                                    int theUDegree, int theVDegree,
                                                    bool theIsUPeriodic, bool theIsVPeriodic)
    : ModelData_Surface (ModelData_BSplineSurfaceTool::Make (thePoles, nullptr, theNbUPoles, theNbVPoles,
                                                             theUKnots, theVKnots, theNbUKnots, theNbVKnots,
                                                             theUMults, theVMults, theUDegree, theVDegree,
                                                             theIsUPeriodic, theIsVPeriodic),
                         ModelData_SrfT_BSpline)
{
}

// Differs from the constructor above only in passing theWeights on, which needs theNbUPoles *
// theNbVPoles values unless it is null.
ModelData_BSplineSurface::ModelData_BSplineSurface (const ModelData_Point* thePoles, const double* theWeights,
                                                    int theNbUPoles, int theNbVPoles,
                                                    const double* theUKnots, const double* theVKnots,
                                                    int theNbUKnots, int theNbVKnots,
                                                    const int* theUMults, const int* theVMults,
                                                    int theUDegree, int theVDegree,
                                                    bool theIsUPeriodic, bool theIsVPeriodic)
    : ModelData_Surface (ModelData_BSplineSurfaceTool::Make (thePoles, theWeights, theNbUPoles, theNbVPoles,
                                                             theUKnots, theVKnots, theNbUKnots, theNbVKnots,
                                                             theUMults, theVMults, theUDegree, theVDegree,
                                                             theIsUPeriodic, theIsVPeriodic),
                         ModelData_SrfT_BSpline)
{
}

// Each use performs a fresh DownCast and yields a temporary handle. It names myImpl directly, so
// it works only inside member functions, and it is undefined again after the last reader.
#define MODELDATA_BSPLINESURFACE_GEOM Handle (Geom_BSplineSurface)::DownCast (myImpl.myGeom)

int ModelData_BSplineSurface::UDegree() const        { return MODELDATA_BSPLINESURFACE_GEOM->UDegree(); }
int ModelData_BSplineSurface::VDegree() const        { return MODELDATA_BSPLINESURFACE_GEOM->VDegree(); }
int ModelData_BSplineSurface::NumberOfUKnots() const { return MODELDATA_BSPLINESURFACE_GEOM->NbUKnots(); }
int ModelData_BSplineSurface::NumberOfVKnots() const { return MODELDATA_BSPLINESURFACE_GEOM->NbVKnots(); }
int ModelData_BSplineSurface::NumberOfUPoles() const { return MODELDATA_BSPLINESURFACE_GEOM->NbUPoles(); }
int ModelData_BSplineSurface::NumberOfVPoles() const { return MODELDATA_BSPLINESURFACE_GEOM->NbVPoles(); }

double ModelData_BSplineSurface::UKnot (int theIndex) const       { return MODELDATA_BSPLINESURFACE_GEOM->UKnot (theIndex); }
double ModelData_BSplineSurface::VKnot (int theIndex) const       { return MODELDATA_BSPLINESURFACE_GEOM->VKnot (theIndex); }
int ModelData_BSplineSurface::UMultiplicity (int theIndex) const  { return MODELDATA_BSPLINESURFACE_GEOM->UMultiplicity (theIndex); }
int ModelData_BSplineSurface::VMultiplicity (int theIndex) const  { return MODELDATA_BSPLINESURFACE_GEOM->VMultiplicity (theIndex); }
// Takes the U index first, both from 1; on a net with 3 V poles, Pole (2, 1) is the value that
// Poles writes to element 3.
ModelData_Point ModelData_BSplineSurface::Pole (int theU, int theV) const { return MODELDATA_BSPLINESURFACE_GEOM->Pole (theU, theV); }
// A surface without stored weights answers 1 for any valid pair of indices.
double ModelData_BSplineSurface::Weight (int theU, int theV) const { return MODELDATA_BSPLINESURFACE_GEOM->Weight (theU, theV); }

// The cast and the kernel call are evaluated before CopyReals sees theKnots, so even a null array
// needs a valid surface here, unlike in Poles and Weights. The temporary handle lasts until the
// whole expression ends, which covers the copy.
int ModelData_BSplineSurface::UKnots (double* theKnots) const { return ModelData_BSplineSurfaceTool::CopyReals (MODELDATA_BSPLINESURFACE_GEOM->UKnots(), theKnots); }
int ModelData_BSplineSurface::VKnots (double* theKnots) const { return ModelData_BSplineSurfaceTool::CopyReals (MODELDATA_BSPLINESURFACE_GEOM->VKnots(), theKnots); }
// Writes one multiplicity per distinct U knot, so the room needed is NumberOfUKnots and not the
// sum of the multiplicities.
int ModelData_BSplineSurface::UMultiplicities (int* theMults) const { return ModelData_BSplineSurfaceTool::CopyInts (MODELDATA_BSPLINESURFACE_GEOM->UMultiplicities(), theMults); }
int ModelData_BSplineSurface::VMultiplicities (int* theMults) const { return ModelData_BSplineSurfaceTool::CopyInts (MODELDATA_BSPLINESURFACE_GEOM->VMultiplicities(), theMults); }

int ModelData_BSplineSurface::Poles (ModelData_Point* thePoles) const
{
    if (thePoles == nullptr) {
        return 0;
    }
    // Holding the handle in a local means one cast serves both counts and the whole double loop.
    const Handle (Geom_BSplineSurface) aS = MODELDATA_BSPLINESURFACE_GEOM;
    const int aNbU = aS->NbUPoles(), aNbV = aS->NbVPoles();
    for (int i = 1; i <= aNbU; ++i) {
        for (int j = 1; j <= aNbV; ++j) {
            // Inverse of the indexing in the builder: aNbV is the row length, so for a net of 2 by
            // 3 the second row starts at element 3. Changing one side alone would scramble nets
            // that are read and then rebuilt.
            thePoles[(i - 1) * aNbV + (j - 1)] = aS->Pole (i, j);
        }
    }
    return aNbU * aNbV;
}

int ModelData_BSplineSurface::Weights (double* theWeights) const
{
    if (theWeights == nullptr) {
        return 0;
    }
    const Handle (Geom_BSplineSurface) aS = MODELDATA_BSPLINESURFACE_GEOM;
    const int aNbU = aS->NbUPoles(), aNbV = aS->NbVPoles();
    for (int i = 1; i <= aNbU; ++i) {
        for (int j = 1; j <= aNbV; ++j) {
            // Asking for each weight singly also covers a non-rational surface, where the output
            // is filled with 1.
            theWeights[(i - 1) * aNbV + (j - 1)] = aS->Weight (i, j);
        }
    }
    // This is the full net size, so a 2 by 3 net returns 6.
    return aNbU * aNbV;
}

#undef MODELDATA_BSPLINESURFACE_GEOM

// The typed handle is the stored one read as a handle of the derived kernel
// class, the way the kernel's own handle upcasts read theirs: both are one
// pointer to the same object.
ModelData_BSplineSurface::operator const opencascade::handle<Geom_BSplineSurface>& () const
{
    // The caller gets a reference to the stored handle itself, valid only while this wrapper
    // exists; a copy of the handle shares ownership of the surface.
    return *std::launder (reinterpret_cast<const opencascade::handle<Geom_BSplineSurface>*> (&myImpl.myGeom));
}

} // namespace velto
