#ifndef _DXFRM_Geometry_HeaderFile
#define _DXFRM_Geometry_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! What one space of a drawing (its model space, or a block) draws: the
//! triangles and polylines of its entities, by layer and by colour, as the
//! entities put them in the space's coordinates (drawing units).
class VELTO_EXPORT DXFRM_Geometry
{
public:
    //! The colour of entities that take their insert's (BYBLOCK).
    static constexpr uint32_t NoColour = 0xFFFFFFFFu;

    //! The triangles and polylines of one colour.
    struct Set
    {
        uint32_t            Colour = NoColour; //!< 0xRRGGBB
        std::vector<double> Points;     //!< the triangles' corners, x y z each
        std::vector<int>    Triangles;  //!< three indices into Points each
        std::vector<double> LinePoints; //!< the polylines' points, x y z each
        std::vector<size_t> LineEnds;   //!< where each polyline ends, in points
    };

    //! The sets of one layer, in the order their colours came.
    struct Layer
    {
        std::string      Name; //!< as first written
        std::vector<Set> Sets;
    };

    //! The set of theLayer (names are the same whatever their case) and theColour.
    Set& At (std::string_view theLayer, uint32_t theColour);

    //! Adds theCount points (x y z each) to theSet's triangle corners; the
    //! index of the first, or -1 when the set cannot index that many.
    static int AddPoints (Set& theSet, const double* thePoints, size_t theCount);

    //! Adds the triangles of a polygon of theCount corners that are
    //! indices into theSet's points, as a fan from the first corner; a
    //! corner that repeats the one before it (the last the first), to
    //! 1e-9 of its coordinates or 1e-12, is dropped, and fewer than three corners make none.
    static void AddPolygon (Set& theSet, const int* theCorners, size_t theCount);

    //! Adds a polyline of theCount points (x y z each); one of fewer than
    //! two points adds nothing.
    static void AddPolyline (Set& theSet, const double* thePoints, size_t theCount);

    const std::vector<Layer>& Layers() const { return myLayers; }

    //! Whether it holds no triangle and no polyline.
    bool IsEmpty() const;

private:
    std::vector<Layer>                      myLayers;
    std::unordered_map<std::string, size_t> myIndices; //!< by upper-case name
};

} // namespace internal
} // namespace velto

#endif
