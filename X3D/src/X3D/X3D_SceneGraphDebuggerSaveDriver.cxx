/*
 * Saves an X3D document to disk for debugging. Save narrows the object it is given to a document
 * and passes it to the static SaveDocument, which can also be called directly. That one runs a
 * writer of its own for each call, Transfer first and WriteFile only if Transfer succeeded.
 */
#include <X3D_SceneGraphDebuggerSaveDriver.hxx>

#include <Base_UTF16String.hxx>
#include <X3DBase_Document.hxx>
#include <X3D_Writer_Private.hxx>

#include <string>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3D_SceneGraphDebuggerSaveDriver, Base_DebuggerSaveDriver)

opencascade::handle<Standard_Type> X3D_SceneGraphDebuggerSaveDriver::SourceType() const
{
    return STANDARD_TYPE (X3DBase_Document);
}

void X3D_SceneGraphDebuggerSaveDriver::Save (const opencascade::handle<Standard_Transient>& theObject,
                                             const char*                                    theFileName) const
{
    // DownCast gives a null handle for an object of another type, and SaveDocument returns at once
    // on a null handle.
    SaveDocument (opencascade::handle<X3DBase_Document>::DownCast (theObject), theFileName);
}

void X3D_SceneGraphDebuggerSaveDriver::SaveDocument (const opencascade::handle<X3DBase_Document>& theDocument,
                                                     const char*                                  theFileName)
{
    if (theDocument.IsNull() || !theFileName) {
        return;
    }
    X3D_Writer_Private aWriter;
    if (aWriter.Transfer (theDocument)) {
        aWriter.WriteFile (Base_UTF16String (std::string (theFileName) + ".x3d"));
    }
}

} // namespace internal
} // namespace velto
