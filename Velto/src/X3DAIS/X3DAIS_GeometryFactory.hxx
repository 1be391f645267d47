/*
 * Defines the interface that turns X3D geometry nodes into kernel objects, one overload per node
 * kind. Callers work through the base class, and a derived factory decides which objects are made.
 */
#ifndef _X3DAIS_GeometryFactory_HeaderFile
#define _X3DAIS_GeometryFactory_HeaderFile

#include <Base_Macro.hxx>

#include <AIS_InteractiveObject.hxx>

namespace velto {
namespace internal {

// Forward declarations suffice because the nodes appear only inside handle references in the
// signatures.
class X3DGeometry3D_IndexedFaceSet;
class X3DRendering_LineSet;
class X3DRendering_PointSet;
class X3DShape_Appearance;

//! Makes one kernel object per X3D geometry node; the appearance may be null.
class VELTO_EXPORT X3DAIS_GeometryFactory
{
public:
    // Virtual, so deleting through a base pointer runs the derived destructor; the body is in the
    // .cxx file.
    virtual ~X3DAIS_GeometryFactory();

    virtual opencascade::handle<AIS_InteractiveObject> Create (
        const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theNode,
        const opencascade::handle<X3DShape_Appearance>&           theAppearance) const = 0;

    virtual opencascade::handle<AIS_InteractiveObject> Create (
        const opencascade::handle<X3DRendering_LineSet>& theNode,
        const opencascade::handle<X3DShape_Appearance>&  theAppearance) const = 0;

    virtual opencascade::handle<AIS_InteractiveObject> Create (
        const opencascade::handle<X3DRendering_PointSet>& theNode,
        const opencascade::handle<X3DShape_Appearance>&   theAppearance) const = 0;
};

} // namespace internal
} // namespace velto

#endif
