#ifndef _X3D_SceneGraphDebuggerSaveDriver_HeaderFile
#define _X3D_SceneGraphDebuggerSaveDriver_HeaderFile

#include <Base_DebuggerSaveDriver.hxx>

namespace velto {
namespace internal {

class X3DBase_Document;
class X3D_SceneGraphDebuggerSaveDriver;
DEFINE_STANDARD_HANDLE (X3D_SceneGraphDebuggerSaveDriver, Base_DebuggerSaveDriver)

//! Saves an X3D document for the debug saver as "<name>.x3d" with the X3D
//! writer's defaults.
class VELTO_EXPORT X3D_SceneGraphDebuggerSaveDriver : public Base_DebuggerSaveDriver
{
public:
    //! The type of X3DBase_Document.
    opencascade::handle<Standard_Type> SourceType() const override;

    //! Nothing for an object of another type, a failed transfer or a file
    //! that cannot be written; no message either.
    void Save (const opencascade::handle<Standard_Transient>& theObject, const char* theFileName) const override;

    //! Writes the document to theFileName + ".x3d".
    static void SaveDocument (const opencascade::handle<X3DBase_Document>& theDocument, const char* theFileName);

    DEFINE_STANDARD_RTTIEXT (X3D_SceneGraphDebuggerSaveDriver, Base_DebuggerSaveDriver)
};

} // namespace internal
} // namespace velto

#endif
