#include <X3DBase_Document.hxx>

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
    AddMetaItem ("generator", "CAD Tornavell 3.7.0 (https://www.tornavell.com)");
}

void X3DBase_Document::AddMetaItem (const Base_String& theName, const Base_String& theContent)
{
    myMetaItems.push_back (MetaItem { theName, theContent });
}

} // namespace internal
} // namespace velto
