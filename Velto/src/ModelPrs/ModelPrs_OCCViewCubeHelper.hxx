#ifndef _ModelPrs_OCCViewCubeHelper_HeaderFile
#define _ModelPrs_OCCViewCubeHelper_HeaderFile

#include <Base_Macro.hxx>
#include <ModelPrs_CameraPositionType.hxx>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! Static operations of the view cube.
class VELTO_EXPORT ModelPrs_OCCViewCubeHelper
{
public:
    //! The mesh of one cube element in the cube's own space (edge 0.8, centred at
    //! the origin, Z up): three numbers per vertex and per normal, three indices
    //! per counter-clockwise triangle, normal i belonging to vertex i. Face panels
    //! also carry their label and its anchor.
    struct CubeSideParams
    {
        std::vector<double>        Vertices;
        std::vector<double>        Normals;
        std::vector<std::uint64_t> VertexIndices;
        std::vector<std::uint64_t> NormalIndices;
        std::string                Label;
        std::array<double, 3>      LabelPosition {{0., 0., 0.}};
    };

    //! A new record for the element of \a theSide. A value outside the 26
    //! elements gives the empty record and a line on the standard error stream.
    //! Pure: callable from any thread.
    static CubeSideParams SideParams (ModelPrs_CameraPositionType theSide);
};

} // namespace internal
} // namespace velto

#endif
