#ifndef _AlgoSplitter_FreeWireToHoleConverter_HeaderFile
#define _AlgoSplitter_FreeWireToHoleConverter_HeaderFile

#include <AlgoSplitter_Helper.hxx>
#include <AlgoSplitter_Hole.hxx>

#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>

#include <memory>
#include <unordered_set>

namespace velto {
namespace internal {

//! Decides the kind of a free boundary wire of a shell: a primitive with an
//! opening (box, wedge, cylinder, cone, torus) is rebuilt whole; other
//! openings are capped by the face they were cut from, a plane, a B-spline
//! plate or several planes.
class VELTO_EXPORT AlgoSplitter_FreeWireToHoleConverter
{
public:
    typedef std::unordered_set<boost::intrusive_ptr<Geom_Surface>, VeltoHash<boost::intrusive_ptr<Geom_Surface>>,
                               std::equal_to<boost::intrusive_ptr<Geom_Surface>>, Base_Allocator<boost::intrusive_ptr<Geom_Surface>>>
      SurfaceSet;

    AlgoSplitter_FreeWireToHoleConverter (const TopoDS_Wire& theWire, const TopoDS_Shell& theShell,
                                          const std::shared_ptr<AlgoTopo_EdgeFaceIncidenceMap>& theMap);

    //! The faces along the wire (each edge's first face), computed once.
    const AlgoSplitter_FaceSet& AdjacentFaces();
    //! Their surfaces, by object.
    const SurfaceSet& AdjacentSurfaces();

    std::unique_ptr<AlgoSplitter_Hole> Convert();

    bool IsBoxLike();
    bool IsBox();
    bool IsCylinder();
    bool IsCone();
    bool IsTorus();
    bool IsInnerWire();
    bool IsPlanarWire();
    bool IsBSplineWire();

private:
    //! The reference surface of the kind among the adjacent ones, swept over
    //! the shell's edges and faces.
    template <typename Kind, typename Distance>
    bool IsOnOneSurface (const Distance& theFails);

    std::shared_ptr<AlgoTopo_EdgeFaceIncidenceMap> myMap;
    std::unique_ptr<AlgoSplitter_Hole>             myResult;
    const TopoDS_Wire*                             myWire;
    const TopoDS_Shell*                            myShell;
    AlgoSplitter_FaceSet                           myFaces;
    SurfaceSet                                     mySurfaces;
};

} // namespace internal
} // namespace velto

#endif
