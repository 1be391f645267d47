#ifndef _IFCWGTopo_Helper_HeaderFile
#define _IFCWGTopo_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <Bnd_Box2d.hxx>

class TopoDS_Face;

namespace velto {
namespace internal {

class VELTO_EXPORT IFCWGTopo_Helper
{
public:
    //! The box of the face's outer wire in its surface's parameters, from
    //! the wire's parameter-plane curves; void when it has none.
    static Bnd_Box2d GetFaceBounds (const TopoDS_Face& theFace);
};

} // namespace internal
} // namespace velto

#endif
