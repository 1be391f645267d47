#include <X3DAIS_Geometry.hxx>

#include <X3DAIS_Helper.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DAIS_Geometry, AIS_InteractiveObject)

X3DAIS_Geometry::X3DAIS_Geometry (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry,
                                  const opencascade::handle<X3DShape_Appearance>&          theAppearance)
: AIS_InteractiveObject (PrsMgr_TOP_AllView),
  myAppearance (theAppearance),
  myGeometry (theGeometry)
{
    X3DAIS_Helper::SetHighlightStyles (*this);
}

} // namespace internal
} // namespace velto
