/*
 * Holds a scene's title and information texts, which a visitor reads through the const accessors.
 */
#ifndef _X3DCore_WorldInfo_HeaderFile
#define _X3DCore_WorldInfo_HeaderFile

#include <X3DBase_MFString.hxx>
#include <X3DCore_X3DInfoNode.hxx>

namespace velto {
namespace internal {

//! The X3D WorldInfo node: a title and free information texts.
class VELTO_EXPORT X3DCore_WorldInfo : public X3DCore_X3DInfoNode
{
public:
    X3DCore_WorldInfo() {}

    // The handle is null until SetInfo is called, so test it before reading the texts.
    const opencascade::handle<X3DBase_MFString>& Info() const { return myInfo; }
    // Shares the list instead of copying it; later changes to that list show up here.
    void SetInfo (const opencascade::handle<X3DBase_MFString>& theInfo) { myInfo = theInfo; }

    const Base_String& Title() const { return myTitle; }
    void SetTitle (const Base_String& theTitle) { myTitle = theTitle; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DCore_WorldInfo, X3DCore_X3DInfoNode)

private:
    opencascade::handle<X3DBase_MFString> myInfo;
    Base_String                           myTitle;
};

} // namespace internal
} // namespace velto

#endif
