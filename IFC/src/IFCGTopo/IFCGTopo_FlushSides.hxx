#ifndef _IFCGTopo_FlushSides_HeaderFile
#define _IFCGTopo_FlushSides_HeaderFile

#include <Base_Macro.hxx>

#include <IFCGTopo_ClipBody.hxx>
#include <IFCGTopo_PlanarClip.hxx>

#include <vector>

namespace velto {
namespace internal {

//! The sides of a convex tool that lie on or near a face of the body
//! facing the same way (an opening flush with a wall's face, or a little
//! deeper or shallower than the wall) moved out past the boolean's fuzzy
//! value, so that the convex cut meets no face within it.
class VELTO_EXPORT IFCGTopo_FlushSides
{
public:
    //! theTool with each side that lies on a face of the body facing the same
    //! way (an opening flush with a wall's face, a prism ending on the body's
    //! face), or near such a face (IsOnOrNearFace), moved out by theShift: 1
    //! when some side moved, 0 when none lies so, -1 when the moved tool could
    //! cut the body elsewhere than the tool does. The cut is the same with
    //! either tool wherever what the move adds lies outside the body, but for
    //! the skin between a side short of a face and that face, which the cut
    //! takes as the boolean does; a side on or near such a face is where the
    //! boolean would meet the face within its fuzzy value, the moved one is
    //! not.
    static int Extend (const std::vector<IFCGTopo_ClipBody::Face>& theFaces, const IFCGTopo_ClipBody::Points& thePoints,
                       const IFCGTopo_PlanarClip::Convex& theTool, double theShift, IFCGTopo_PlanarClip::Convex& theResult);
};

} // namespace internal
} // namespace velto

#endif
