#ifndef _ParaAlgo_BlendedEdge_HeaderFile
#define _ParaAlgo_BlendedEdge_HeaderFile

#include <Base_Macro.hxx>

#include <Geom_Curve.hxx>
#include <Geom_Geometry.hxx>
#include <Geom_Surface.hxx>

#include <utility>

namespace velto {
namespace internal {

//! A rolling-ball blend swept at once into a surface: between its two
//! supports when they can be used, otherwise as the full tube around its
//! spine. U of the result runs along the spine, V across the blend.
class VELTO_EXPORT ParaAlgo_BlendedEdge
{
public:
    ParaAlgo_BlendedEdge (const opencascade::handle<Geom_Curve>& theSpine, double theFirst, double theLast, bool theIsReversedSpine,
                          double theRadius);

    //! Stores support 0 or 1; true when it is a surface.
    bool SetSupport (int theIndex, const opencascade::handle<Geom_Geometry>& theGeometry);

    //! Builds Result; true when a surface was made.
    bool Perform();

    //! Whether the surface turns from its V = 0 edge to its V = 1 edge the
    //! negative way round the spine at most of three samples that fit the
    //! radius (true when no pass finds three).
    static bool IsNegativeCrossSection (const opencascade::handle<Geom_Curve>&   theSpine,
                                        const opencascade::handle<Geom_Surface>& theSurface,
                                        double                                   theRadius);

    opencascade::handle<Geom_Curve>                           Spine;
    std::pair<opencascade::handle<Geom_Geometry>, bool>       Support[2];
    double                                                    First;
    double                                                    Last;
    double                                                    Radius;
    opencascade::handle<Geom_Surface>                         Result;
    bool                                                      ReversedSpine;
    bool                                                      FullTube;
    bool                                                      VReversed;
};

} // namespace internal
} // namespace velto

#endif
