#ifndef _MeshAlgo_MEFISTO_2D_HeaderFile
#define _MeshAlgo_MEFISTO_2D_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Face.hxx>

#include <memory>

namespace velto {
namespace internal {

class Mesh_ShapeSizeProvider;

//! The Mefisto mesher's face rule: the largest triangle area a face may
//! have, that of the equilateral triangle whose side is the global maximum
//! length, lowered to that of the side local factor times the face's size.
//! The face is filled at the constant size of that triangle's side.
class VELTO_EXPORT MeshAlgo_MEFISTO_2D
{
public:
    //! theMaxLength: the global limit (at least 1e100 when none is set).
    MeshAlgo_MEFISTO_2D (const std::shared_ptr<Mesh_ShapeSizeProvider>& theSizes, double theLocalFactor, double theMaxLength);

    double AreaLimit (const TopoDS_Face& theFace) const;

    //! The side of the equilateral triangle of the area limit.
    double Size (const TopoDS_Face& theFace) const;

    //! The area of the equilateral triangle of side theLength.
    static double Area (double theLength) { return theLength * theLength * 0.4330127018922193; }

private:
    std::shared_ptr<Mesh_ShapeSizeProvider> mySizes;
    double                                  myLocalFactor;
    double                                  myMaxLength;
};

} // namespace internal
} // namespace velto

#endif
