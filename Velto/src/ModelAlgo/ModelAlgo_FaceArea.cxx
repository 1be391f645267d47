#include <ModelAlgo_FaceArea.hxx>

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Face.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

bool ModelAlgo_FaceArea::HoldsNoArea (const TopoDS_Face& theFace)
{
    try {
        if (!TopExp_Explorer (theFace, TopAbs_EDGE).More()) {
            return false;
        }
        GProp_GProps anArea, aLength;
        BRepGProp::SurfaceProperties (theFace, anArea);
        BRepGProp::LinearProperties (theFace, aLength);
        const double aWidth = std::max (BRep_Tool::MaxTolerance (theFace, TopAbs_EDGE), BRep_Tool::MaxTolerance (theFace, TopAbs_VERTEX));
        return std::abs (anArea.Mass()) <= aWidth * aLength.Mass();
    } catch (const Standard_Failure&) {
        // A face whose area cannot be told is not known to hold none.
        return false;
    }
}

} // namespace internal
} // namespace velto
