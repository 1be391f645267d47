#ifndef _X3D_NodeDebuggerSaveDriver_HeaderFile
#define _X3D_NodeDebuggerSaveDriver_HeaderFile

#include <Base_DebuggerSaveDriver.hxx>

namespace velto {
namespace internal {

class X3D_NodeDebuggerSaveDriver;
DEFINE_STANDARD_HANDLE (X3D_NodeDebuggerSaveDriver, Base_DebuggerSaveDriver)

//! Saves a lone X3D node for the debug saver as "<name>.x3d": a geometry
//! node in a Shape with an empty Appearance, any other node as the child
//! the scene-graph builder makes of it.
class VELTO_EXPORT X3D_NodeDebuggerSaveDriver : public Base_DebuggerSaveDriver
{
public:
    //! The type of X3DCore_X3DNode.
    opencascade::handle<Standard_Type> SourceType() const override;

    void Save (const opencascade::handle<Standard_Transient>& theObject, const char* theFileName) const override;

    DEFINE_STANDARD_RTTIEXT (X3D_NodeDebuggerSaveDriver, Base_DebuggerSaveDriver)
};

} // namespace internal
} // namespace velto

#endif
