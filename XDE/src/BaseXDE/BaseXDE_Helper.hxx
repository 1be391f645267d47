#ifndef _BaseXDE_Helper_HeaderFile
#define _BaseXDE_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

class TDF_Label;
class TDocStd_Document;

namespace velto {
namespace internal {

//! First-use set-up of the kernel's XDE identifiers and of the XCAF tools
//! of documents.
class VELTO_EXPORT BaseXDE_Helper
{
public:
    //! Once per process, from any thread: the core's own statics, then each
    //! XDE identifier (GUIDs and attribute ids) computed for the first time
    //! under one lock. A failing lock raises std::runtime_error.
    static void InitStatic();

    //! Creates (or finds) the shape, colour, layer, dimension-and-tolerance
    //! and material tools of the label's document; nothing for a null label.
    static void InitStatic (const TDF_Label& theLabel);

    //! The same for the document's main label; nothing for a null handle.
    static void InitStatic (const opencascade::handle<TDocStd_Document>& theDocument);
};

} // namespace internal
} // namespace velto

#endif
