#ifndef _Algo_BSplineSurfaceProcessor_HeaderFile
#define _Algo_BSplineSurfaceProcessor_HeaderFile

#include <Algo_SurfaceProcessor.hxx>

#include <NCollection_Map.hxx>
#include <Standard_Type.hxx>

namespace velto {
namespace internal {

//! Converts surfaces whose type (or an ancestor type) is in its set into
//! B-splines; the set's curve types act on the basis curves of swept
//! surfaces, and the basis of an offset surface is converted by the same
//! rules. The owner fills the set once before use.
class VELTO_EXPORT Algo_BSplineSurfaceProcessor : public Algo_SurfaceProcessor
{
public:
    typedef NCollection_Map<opencascade::handle<Standard_Type>> TypeSet;

    using Algo_SurfaceProcessor::Process;

    bool Process (const opencascade::handle<Geom_Surface>& theSurface, double theU1, double theU2,
                  double theV1, double theV2, opencascade::handle<Geom_Surface>& theResult,
                  bool& theReversed, gp_Trsf2d& theTrsf) const override;

    TypeSet&       Types() { return myTypes; }
    const TypeSet& Types() const { return myTypes; }

    DEFINE_STANDARD_RTTIEXT (Algo_BSplineSurfaceProcessor, Algo_SurfaceProcessor)

private:
    TypeSet myTypes;
};

} // namespace internal
} // namespace velto

#endif
