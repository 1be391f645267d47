/*
 * Creates the output element through the parent's own document, so a parent must be set before
 * CreateElement is called.
 */
#include <X3DXml_Persistent.hxx>

#include <LDOM_Document.hxx>

namespace velto {
namespace internal {

void X3DXml_Persistent::CreateElement (const LDOMString& theName)
{
    LDOM_Document aDocument (myParent.getOwnerDocument());
    myElement = aDocument.createElement (theName);
    myParent.appendChild (myElement);
}

} // namespace internal
} // namespace velto
