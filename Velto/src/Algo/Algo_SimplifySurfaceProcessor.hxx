#ifndef _Algo_SimplifySurfaceProcessor_HeaderFile
#define _Algo_SimplifySurfaceProcessor_HeaderFile

#include <Algo_SurfaceProcessor.hxx>

#include <Geom_Curve.hxx>

namespace velto {
namespace internal {

//! Drops rectangular trims, replaces offsets by their canonical equivalent,
//! revolutions of lines parallel to the axis by cylinders, and simplifies the
//! basis curves of swept surfaces. With the swept-surface option an offset
//! of an extrusion or revolution of a bounded curve becomes an extrusion or
//! revolution of the offset section.
class VELTO_EXPORT Algo_SimplifySurfaceProcessor : public Algo_SurfaceProcessor
{
public:
    explicit Algo_SimplifySurfaceProcessor (bool theSweptSurfaces = false) : mySweptSurfaces (theSweptSurfaces) {}

    using Algo_SurfaceProcessor::Process;

    bool Process (const opencascade::handle<Geom_Surface>& theSurface, double theU1, double theU2,
                  double theV1, double theV2, opencascade::handle<Geom_Surface>& theResult,
                  bool& theReversed, gp_Trsf2d& theTrsf) const override;

    //! True only for a Geom_Line (not a derived type) under any trimmed and
    //! offset wrappers.
    static bool IsLinearBasisCurve (const opencascade::handle<Geom_Curve>& theCurve);

    DEFINE_STANDARD_RTTIEXT (Algo_SimplifySurfaceProcessor, Algo_SurfaceProcessor)

private:
    bool ProcessSwept (const opencascade::handle<Geom_Surface>& theSurface, opencascade::handle<Geom_Surface>& theResult) const;
    bool ProcessOffset (const opencascade::handle<Geom_Surface>& theSurface, double theU1, double theU2, double theV1,
                        double theV2, opencascade::handle<Geom_Surface>& theResult) const;

    bool mySweptSurfaces;
};

} // namespace internal
} // namespace velto

#endif
