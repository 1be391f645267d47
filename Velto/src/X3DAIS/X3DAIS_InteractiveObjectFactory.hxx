#ifndef _X3DAIS_InteractiveObjectFactory_HeaderFile
#define _X3DAIS_InteractiveObjectFactory_HeaderFile

#include <Base_Macro.hxx>
#include <X3DCore_X3DNode.hxx>

#include <AIS_InteractiveObject.hxx>
#include <Prs3d_Drawer.hxx>

namespace velto {
namespace internal {

//! The kernel objects of a whole X3D tree.
class VELTO_EXPORT X3DAIS_InteractiveObjectFactory
{
public:
    //! The object for the tree under theNode (one geometry object, or a group
    //! object of several), or null when nothing in it can be shown. Every
    //! geometry object shares theDrawer, prepared by X3DAIS_Helper::Setup.
    static opencascade::handle<AIS_InteractiveObject> Create (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                                              const opencascade::handle<Prs3d_Drawer>&    theDrawer);
};

} // namespace internal
} // namespace velto

#endif
