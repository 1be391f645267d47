/*
 * Makes the kit's display object for each supported kind of X3D node by passing the node and its
 * appearance to the matching constructor; the argument type alone picks the overload.
 */
#include <X3DAIS_AISGeometryFactory.hxx>

#include <X3DAIS_Helper.hxx>
#include <X3DAIS_IndexedFaceSet.hxx>
#include <X3DAIS_LineSet.hxx>
#include <X3DAIS_PointSet.hxx>

namespace velto {
namespace internal {

opencascade::handle<AIS_InteractiveObject> X3DAIS_AISGeometryFactory::Create (
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theNode,
    const opencascade::handle<X3DShape_Appearance>&           theAppearance) const
{
    // Done before construction, so an undrawable texture is reported once per object made. Only
    // the face set overload asks, since line and point sets go straight to their constructors.
    X3DAIS_Helper::TellUndrawnTexture (theAppearance);
    return new X3DAIS_IndexedFaceSet (theNode, theAppearance);
}

opencascade::handle<AIS_InteractiveObject> X3DAIS_AISGeometryFactory::Create (
    const opencascade::handle<X3DRendering_LineSet>& theNode,
    const opencascade::handle<X3DShape_Appearance>&  theAppearance) const
{
    return new X3DAIS_LineSet (theNode, theAppearance);
}

opencascade::handle<AIS_InteractiveObject> X3DAIS_AISGeometryFactory::Create (
    const opencascade::handle<X3DRendering_PointSet>& theNode,
    const opencascade::handle<X3DShape_Appearance>&   theAppearance) const
{
    return new X3DAIS_PointSet (theNode, theAppearance);
}

} // namespace internal
} // namespace velto
