#ifndef _X3DXml_Persistent_HeaderFile
#define _X3DXml_Persistent_HeaderFile

#include <Base_Macro.hxx>

#include <LDOM_Element.hxx>

namespace velto {
namespace internal {

//! The output cursor of the X3D XML writer drivers: the element being
//! filled (null until CreateElement) and the element it goes under.
class VELTO_EXPORT X3DXml_Persistent
{
public:
    X3DXml_Persistent() {}

    //! A cursor whose new element will be appended under theParent.
    explicit X3DXml_Persistent (const LDOM_Element& theParent) : myParent (theParent) {}

    //! Creates an element named theName in the parent's document, makes it
    //! the current element and appends it to the parent as its last child.
    void CreateElement (const LDOMString& theName);

    const LDOM_Element& Element() const { return myElement; }
    LDOM_Element&       Element()       { return myElement; }

    const LDOM_Element& Parent() const { return myParent; }
    void SetParent (const LDOM_Element& theParent) { myParent = theParent; }

private:
    LDOM_Element myElement;
    LDOM_Element myParent;
};

} // namespace internal
} // namespace velto

#endif
