/*
 * Declares the concrete factory that answers the three overloads of the abstract interface with
 * X3DAIS objects. It has no fields and its methods are const, so one instance can serve any number
 * of nodes, and callers can hold it through the base class.
 */
#ifndef _X3DAIS_AISGeometryFactory_HeaderFile
#define _X3DAIS_AISGeometryFactory_HeaderFile

#include <X3DAIS_GeometryFactory.hxx>

namespace velto {
namespace internal {

//! The kit's own objects: never null.
class VELTO_EXPORT X3DAIS_AISGeometryFactory : public X3DAIS_GeometryFactory
{
public:
    opencascade::handle<AIS_InteractiveObject> Create (
        const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theNode,
        const opencascade::handle<X3DShape_Appearance>&           theAppearance) const override;

    opencascade::handle<AIS_InteractiveObject> Create (
        const opencascade::handle<X3DRendering_LineSet>& theNode,
        const opencascade::handle<X3DShape_Appearance>&  theAppearance) const override;

    opencascade::handle<AIS_InteractiveObject> Create (
        const opencascade::handle<X3DRendering_PointSet>& theNode,
        const opencascade::handle<X3DShape_Appearance>&   theAppearance) const override;
};

} // namespace internal
} // namespace velto

#endif
