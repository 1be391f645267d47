#include <MeshAlgo_MEFISTO_2D.hxx>

#include <MeshAlgo_Regular_1D.hxx>
#include <Mesh_ShapeSizeProvider.hxx>

#include <cmath>

namespace velto {
namespace internal {

MeshAlgo_MEFISTO_2D::MeshAlgo_MEFISTO_2D (const std::shared_ptr<Mesh_ShapeSizeProvider>& theSizes, double theLocalFactor,
                                          double theMaxLength)
    : mySizes (theSizes), myLocalFactor (theLocalFactor), myMaxLength (theMaxLength)
{}

double MeshAlgo_MEFISTO_2D::AreaLimit (const TopoDS_Face& theFace) const
{
    return Area (Size (theFace));
}

double MeshAlgo_MEFISTO_2D::Size (const TopoDS_Face& theFace) const
{
    // Areas of equilateral triangles grow with the square of their side: the
    // smaller area limit has the smaller side.
    return MeshAlgo_Regular_1D::Lowered (myMaxLength, MeshAlgo_Regular_1D::LocalFactor (myLocalFactor, myMaxLength),
                                         mySizes->BBDiag (theFace, false));
}

} // namespace internal
} // namespace velto
