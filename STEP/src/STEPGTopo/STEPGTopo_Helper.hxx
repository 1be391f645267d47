#ifndef _STEPGTopo_Helper_HeaderFile
#define _STEPGTopo_Helper_HeaderFile

#include <Base_HandledObject.hxx>

#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! Faces and shapes the topology drivers make.
class VELTO_EXPORT STEPGTopo_Helper
{
public:
    //! A face on the surface, tolerance 1e-7: with the surface's natural
    //! boundary when asked and the surface has one (reported on the entity as
    //! information), otherwise without wires. Null when the natural boundary
    //! could not be made (reported as a failure).
    static TopoDS_Face MakeFace (const opencascade::handle<Geom_Surface>&        theSurface,
                                 bool                                            theNaturalBounds,
                                 Base_GeneratorV2&                               theGenerator,
                                 const boost::intrusive_ptr<Base_HandledObject>& theEntity);

    //! The shape of any converted result: a shape holder's shape, a naturally
    //! bounded face on a surface, an edge over a whole 3D curve, a vertex at
    //! a point; null for anything else.
    static TopoDS_Shape ResultToShape (const opencascade::handle<Standard_Transient>& theResult);
};

} // namespace internal
} // namespace velto

#endif
