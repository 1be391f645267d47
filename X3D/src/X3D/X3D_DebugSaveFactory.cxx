// The entry with which the core's debug saver asks this library, loaded by
// name at run time, for the driver of a kernel type.

#include <Base_DebuggerSaveDriver.hxx>
#include <X3DBase_Document.hxx>
#include <X3DCore_X3DNode.hxx>
#include <X3D_NodeDebuggerSaveDriver.hxx>
#include <X3D_SceneGraphDebuggerSaveDriver.hxx>

#include <cstring>

extern "C" VELTO_EXPORT opencascade::handle<velto::internal::Base_DebuggerSaveDriver>
velto_debug_save_factory (const char* theTypeName)
{
    using namespace velto::internal;
    if (!theTypeName) {
        return nullptr;
    }
    if (std::strcmp (theTypeName, STANDARD_TYPE (X3DBase_Document)->Name()) == 0) {
        return new X3D_SceneGraphDebuggerSaveDriver();
    }
    if (std::strcmp (theTypeName, STANDARD_TYPE (X3DCore_X3DNode)->Name()) == 0) {
        return new X3D_NodeDebuggerSaveDriver();
    }
    return nullptr;
}
