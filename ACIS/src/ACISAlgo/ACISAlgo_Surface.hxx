#ifndef _ACISAlgo_Surface_HeaderFile
#define _ACISAlgo_Surface_HeaderFile

#include <ACISGeom.hxx>
#include <Base_Macro.hxx>

#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

//! Surface algorithms of the ACIS reader and writer.
class VELTO_EXPORT ACISAlgo_Surface
{
public:
    //! Where the surface degenerates to a point: per direction none, the low
    //! end, the high end or both.
    static void ComputeSingularities (const opencascade::handle<Geom_Surface>& theSurface,
                                      double                                   theTolerance,
                                      ACISGeom::Singularity&                   theU,
                                      ACISGeom::Singularity&                   theV);
};

} // namespace internal
} // namespace velto

#endif
