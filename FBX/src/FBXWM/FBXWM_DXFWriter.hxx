#ifndef _FBXWM_DXFWriter_HeaderFile
#define _FBXWM_DXFWriter_HeaderFile

#include <Base_Macro.hxx>

#include <array>
#include <functional>
#include <ostream>
#include <string>

namespace velto {
namespace internal {

class FBXBase_Model;

//! Writes a scene as DXF R12 text (AC1009): the drawing extents, one layer
//! per node that carries a mesh or a line, named after that node or, when
//! it has no name, after the nearest named node above it (the part whose
//! mesh it is), a 3DFACE per triangle of the
//! meshes (polygons fanned) and a 3D POLYLINE per polyline, all in world
//! coordinates of the scene unit, turned Z up. Each entity takes the indexed colour
//! nearest to the diffuse colour of its material. The same scene always
//! gives the same bytes.
class VELTO_EXPORT FBXWM_DXFWriter
{
public:
    //! False when theProgress asks to stop or the stream fails.
    bool Write (const FBXBase_Model& theModel, std::ostream& theStream, const std::function<bool (double)>& theProgress);

    //! The RGB colour (0 to 255 each) of an AutoCAD colour index 1 to 255;
    //! black for other indices.
    static std::array<int, 3> IndexedColor (int theIndex);

    //! The index 1 to 255 whose colour is nearest to r, g, b (0 to 1).
    static int NearestIndex (double theR, double theG, double theB);

    //! theName (UTF-8) with the ASCII characters R12 does not allow in
    //! layer names replaced, upper case, at most theLength characters;
    //! "LAYER" for an empty name. Characters past ASCII are written in
    //! ANSI_1252, the page the drawing's header names, or as \U+XXXX where
    //! the page lacks them.
    static std::string LayerName (const std::string& theName, size_t theLength = 31);
};

} // namespace internal
} // namespace velto

#endif
