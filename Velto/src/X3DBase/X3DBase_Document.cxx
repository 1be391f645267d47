/*
 * Sets up an X3D document over a new or a shared scene graph; both constructors end in Init, which
 * fills the still empty meta list.
 */
#include <X3DBase_Document.hxx>

#include <Base_Helper.hxx>

#include <string>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DBase_Document, Standard_Transient)

X3DBase_Document::X3DBase_Document()
: mySceneGraph (std::make_shared<X3DBase_SceneGraph>())
{
    Init();
}

X3DBase_Document::X3DBase_Document (const std::shared_ptr<X3DBase_SceneGraph>& theSceneGraph)
: mySceneGraph (theSceneGraph)
{
    Init();
}

void X3DBase_Document::Init()
{
    // Built on first use and reused by every later document.
    static const std::string THE_GENERATOR = std::string ("CAD Tornavell 3.7.0 (https://") + Base_Helper::ProductDomain() + ")";
    AddMetaItem ("generator", THE_GENERATOR.c_str());
}

void X3DBase_Document::AddMetaItem (const Base_String& theName, const Base_String& theContent)
{
    // Names are not compared, so adding a name twice keeps both entries.
    myMetaItems.push_back (MetaItem { theName, theContent });
}

} // namespace internal
} // namespace velto
