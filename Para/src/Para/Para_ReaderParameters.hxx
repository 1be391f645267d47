#ifndef _Para_ReaderParameters_HeaderFile
#define _Para_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! The XT reader's options behind Para_ReaderParameters. XT lengths are
//! metres: the length coefficient is 1000 divided by "VELTO_OCC_UNIT_COEF".
class VELTO_EXPORT Para_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    //! Defaults from the settings; read once, here.
    Para_ReaderParametersImpl();
    ~Para_ReaderParametersImpl() override;

    //! 0 leaves intersection curves against blend bounds where they are.
    int32_t myBlendBoundIntersectionMode;
    //! An offset surface is offered to the surface simplifier.
    bool myToSimplifyOffsetSurface;
    //! An offset surface the simplifier declines becomes a B-spline.
    bool myToConvertOffsetSurfaceToBSpline;
    //! Blends, blend bounds and intersections become procedural geometry
    //! approximated on first use ("VELTO_PROCEDURAL_GEOMETRY").
    bool myProceduralGeometry;
};

} // namespace internal

//! Options of the XT reader. Copies share one set of options.
class VELTO_EXPORT Para_ReaderParameters : public Base_ReaderParameters
{
public:
    Para_ReaderParameters();

    const internal::Para_ReaderParametersImpl& ParaImpl() const;
    internal::Para_ReaderParametersImpl&       ParaImpl();
};

} // namespace velto

#endif
