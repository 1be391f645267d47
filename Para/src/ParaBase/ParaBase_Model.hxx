#ifndef _ParaBase_Model_HeaderFile
#define _ParaBase_Model_HeaderFile

#include <Base_FileModel.hxx>
#include <ParaBase_Entity.hxx>
#include <ParaBase_FileHeader.hxx>

namespace velto {
namespace internal {

//! One XT file in memory: its header, its nodes by tag and its roots. Tag 0
//! stands for "no node" (an empty handle at index 0).
class VELTO_EXPORT ParaBase_Model
    : public Base_FileModel<opencascade::handle<ParaBase_Entity>, opencascade::handle<ParaBase::FileHeader> >
{
public:
    typedef Base_FileModel<opencascade::handle<ParaBase_Entity>, opencascade::handle<ParaBase::FileHeader> > base_type;

    //! A model whose header keeps its initial values (the reader's).
    ParaBase_Model();

    //! A model whose header has the defaults and the schema of the major
    //! version (the writer's).
    explicit ParaBase_Model (int theMajorVersion);

    //! Breaks the reference cycles of the nodes before releasing them.
    ~ParaBase_Model() override;

    //! Lets the visitor visit the node with tag 1, if there is one.
    void Accept (ParaBase_EntityVisitor& theVisitor) const;

    //! The first BODY met from tag 1 whose highest_node_id is theNumber.
    opencascade::handle<ParaBase_Entity> FindBody (int theNumber) const;

    //! Appends the model's roots to the roots vector.
    void ComputeRoots() override;

    //! ClearReferences of every node of the table.
    void ClearReferences();

    //! Appends the node at the end of the table under the tag its index gives;
    //! the node keeps its own tag field. Used to merge models.
    void Append (const opencascade::handle<ParaBase_Entity>& theNode);

    //! Back to the empty model: no nodes, no roots (the header stays).
    void Reset();

    //! The number of table slots, the empty one at index 0 included.
    int NbSlots() const { return myEntities.Length(); }

    //! Sizes the node-to-tag map for about theCount nodes, so that it does not
    //! grow step by step while a file is read.
    void ReserveNodes (int theCount) { myIndexMap.ReSize (theCount); }

    //! The roots vector, to be filled by ComputeRoots or by the caller.
    RootVector& ChangeRoots() { return myRoots; }
};

} // namespace internal
} // namespace velto

#endif
