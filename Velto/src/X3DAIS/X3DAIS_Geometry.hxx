#ifndef _X3DAIS_Geometry_HeaderFile
#define _X3DAIS_Geometry_HeaderFile

#include <Base_Macro.hxx>
#include <X3DRendering_X3DGeometryNode.hxx>
#include <X3DShape_Appearance.hxx>

#include <AIS_InteractiveObject.hxx>
#include <SelectMgr_EntityOwner.hxx>

namespace velto {
namespace internal {

//! Base of the kernel objects made from X3D geometry nodes: keeps the node
//! and its appearance (so the node tree lives as long as the object) and
//! wears the kit's highlight styles.
class VELTO_EXPORT X3DAIS_Geometry : public AIS_InteractiveObject
{
public:
    X3DAIS_Geometry (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry,
                     const opencascade::handle<X3DShape_Appearance>&          theAppearance);

    const opencascade::handle<X3DShape_Appearance>& Appearance() const { return myAppearance; }

    //! Only stores: the caller has the object recomputed and redisplayed.
    void SetAppearance (const opencascade::handle<X3DShape_Appearance>& theAppearance) { myAppearance = theAppearance; }

    const opencascade::handle<X3DRendering_X3DGeometryNode>& Geometry() const { return myGeometry; }

    //! Whether the object may show as a ghost while hidden (the desktop
    //! view's ghost display reads it).
    bool myGhostHideEnabled = true;

    DEFINE_STANDARD_RTTIEXT (X3DAIS_Geometry, AIS_InteractiveObject)

protected:
    //! Makes every coordinate of the node a pick point of the whole object;
    //! returns the owner of those points (null without a node).
    opencascade::handle<SelectMgr_EntityOwner> AddVertexPicks (const opencascade::handle<SelectMgr_Selection>& theSelection);

private:
    opencascade::handle<X3DShape_Appearance>          myAppearance;
    opencascade::handle<X3DRendering_X3DGeometryNode> myGeometry;
};

} // namespace internal
} // namespace velto

#endif
