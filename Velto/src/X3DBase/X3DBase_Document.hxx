#ifndef _X3DBase_Document_HeaderFile
#define _X3DBase_Document_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>
#include <X3DBase_SceneGraph.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <list>
#include <memory>

namespace velto {
namespace internal {

//! An X3D document: a scene graph and the document's meta items (the X3D
//! head meta entries), in insertion order. A new document always carries the
//! "generator" item first; readers append the file's own items after it.
class VELTO_EXPORT X3DBase_Document : public Standard_Transient
{
public:
    struct MetaItem
    {
        Base_String Name;
        Base_String Content;
    };

    typedef std::list<MetaItem, Base_Allocator<MetaItem>> MetaItemList;

    //! A document over a new scene graph.
    X3DBase_Document();

    //! A document over a scene graph shared with its builder.
    explicit X3DBase_Document (const std::shared_ptr<X3DBase_SceneGraph>& theSceneGraph);

    const MetaItemList& MetaItems() const { return myMetaItems; }
    void AddMetaItem (const Base_String& theName, const Base_String& theContent);

    //! Drops every meta item, the "generator" item included (a reader keeps
    //! only the items of its file).
    void ClearMetaItems() { myMetaItems.clear(); }

    const std::shared_ptr<X3DBase_SceneGraph>& SceneGraph() const { return mySceneGraph; }

    DEFINE_STANDARD_RTTIEXT (X3DBase_Document, Standard_Transient)

private:
    void Init();

private:
    MetaItemList                        myMetaItems;
    std::shared_ptr<X3DBase_SceneGraph> mySceneGraph;
};

} // namespace internal
} // namespace velto

#endif
