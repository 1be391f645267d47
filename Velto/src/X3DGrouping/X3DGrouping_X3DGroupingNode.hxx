#ifndef _X3DGrouping_X3DGroupingNode_HeaderFile
#define _X3DGrouping_X3DGroupingNode_HeaderFile

#include <Base_Allocator.hxx>
#include <X3DCore_X3DChildNode.hxx>
#include <X3DGrouping_X3DBoundedObject.hxx>

#include <list>

namespace velto {
namespace internal {

//! A child node holding an ordered list of children.
class VELTO_EXPORT X3DGrouping_X3DGroupingNode : public X3DCore_X3DChildNode,
                                                 public X3DGrouping_X3DBoundedObject
{
public:
    typedef opencascade::handle<X3DCore_X3DChildNode>                ChildType;
    typedef std::list<ChildType, Base_Allocator<ChildType>>           ChildrenList;

    //! Called once per child; may replace the child in place.
    class VELTO_EXPORT Functor
    {
    public:
        virtual void operator() (ChildType& theChild) = 0;
        virtual ~Functor();
    };

    //! Appends a child (never null).
    void AddChildren (const ChildType& theChild) { myChildren.push_back (theChild); }

    void ClearChildren() { myChildren.clear(); }

    size_t ChildrenSize() const { return myChildren.size(); }

    const ChildrenList& Children() const { return myChildren; }
    //! For readers that fill an entry after it was added (a reference
    //! resolved at the end of a file); list entries never move.
    ChildrenList& ChangeChildren() { return myChildren; }

    void ApplyForEach (Functor& theFunctor);

    //! Runs Accept of each child in list order.
    void AcceptChildVisitor (X3DBase_NodeVisitor& theVisitor) const;

    DEFINE_STANDARD_RTTIEXT (X3DGrouping_X3DGroupingNode, X3DCore_X3DChildNode)

private:
    ChildrenList myChildren;
};

} // namespace internal
} // namespace velto

#endif
