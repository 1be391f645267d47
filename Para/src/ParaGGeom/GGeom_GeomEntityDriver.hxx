#ifndef _GGeom_GeomEntityDriver_HeaderFile
#define _GGeom_GeomEntityDriver_HeaderFile

#include <Base_GDriverV3.hxx>
#include <Base_Macro.hxx>
#include <ParaBase_Types.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

//! The base of the reader's drivers of XT geometry, with the checked reading
//! of the values every driver scales or normalises: a value that is not
//! finite, or a direction of no length, makes no geometry (the kernel's
//! construction error is raised, and the node fails).
class VELTO_EXPORT GGeom_GeomEntityDriver
    : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    using Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>::Paste;
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;

    //! theValue × theCoef; a value beyond the model size bound
    //! (Base_ModelSize) makes no geometry.
    static double Length (double theValue, double theCoef);

    //! Refuses theSource's geometry when theValue (its field theWhat, a node
    //! of type theType) is not within the model size bound: the error names the node,
    //! and the kernel's construction error is raised.
    static void CheckSize (const opencascade::handle<Standard_Transient>& theSource, const char* theType, const char* theWhat, double theValue,
                           Base_GeneratorV2* theGenerator);

    //! The same for each coordinate of theValue.
    static void CheckSize (const opencascade::handle<Standard_Transient>& theSource, const char* theType, const char* theWhat,
                           const ParaBase::Vector& theValue, Base_GeneratorV2* theGenerator);

    //! Refuses theSource's B-spline geometry (a node of type theType) as
    //! CheckSize does when one of theKnots is beyond the model size bound
    //! (a knot is of no unit: bound as it is; one beyond only sends the
    //! kernel's meshing into endless subdivision), or when the knots
    //! decrease (Algo_MakeBSplineHelper::IsDecreasing), which the kernel
    //! refuses unnamed.
    static void CheckKnots (const opencascade::handle<Standard_Transient>& theSource, const char* theType,
                            const TColStd_Array1OfReal& theKnots, Base_GeneratorV2* theGenerator);

    //! The same for the weights of theCount vertices of theDim values
    //! (theValues) when theIsRational: the last value of each, of no unit
    //! too. One beyond the bound leaves the shape changed past any use.
    static void CheckWeights (const opencascade::handle<Standard_Transient>& theSource, const char* theType, const double* theValues,
                              size_t theCount, int theDim, bool theIsRational, Base_GeneratorV2* theGenerator);

    //! Tells theSource's geometry (a node of type theType) as damaged,
    //! at error level naming the node, when its direction theMain (the field
    //! theMainName) is not of unit length, or its reference direction
    //! theXAxis, when it has one, is not of unit length or not square to
    //! theMain. Every direction of the format is such, to the last digits a
    //! writer gives; a damaged one is still made one by the kernel, and
    //! turns or tilts the geometry unseen. False when it is told.
    static bool CheckAxes (const opencascade::handle<Standard_Transient>& theSource, const char* theType, const char* theMainName,
                           const ParaBase::Vector& theMain, const ParaBase::Vector* theXAxis, Base_GeneratorV2* theGenerator);

    //! theVector × theCoef.
    static gp_Pnt Point (const ParaBase::Vector& theVector, double theCoef);

    //! theVector normalised.
    static gp_Dir Direction (const ParaBase::Vector& theVector);

    //! Whether an x_axis is given: longer than the kernel's confusion
    //! tolerance.
    static bool HasXAxis (const ParaBase::Vector& theXAxis);

    //! The surface for a consumer that keeps and evaluates it: a procedural
    //! surface caches what it evaluates, so that one object cannot serve
    //! consumers on several threads; each gets a copy of its own. Any other
    //! surface is returned itself.
    static opencascade::handle<Geom_Surface> OwnSurface (const opencascade::handle<Geom_Surface>& theSurface);

    //! The placement of a curve: origin, main direction and, when given, the
    //! x_axis's part perpendicular to the main direction.
    static gp_Ax2 CurveFrame (const ParaBase::Vector& theOrigin, const ParaBase::Vector& theMain,
                              const ParaBase::Vector& theXAxis, double theCoef);

    //! The same for a surface; theIsDefault tells that the kernel's own X
    //! direction was used.
    static gp_Ax3 SurfaceFrame (const ParaBase::Vector& theOrigin, const ParaBase::Vector& theMain,
                                const ParaBase::Vector& theXAxis, double theCoef, bool& theIsDefault);
};

} // namespace internal
} // namespace velto

#endif
