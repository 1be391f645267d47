#ifndef _JTBase_Model_HeaderFile
#define _JTBase_Model_HeaderFile

#include <JTBase_DataSegment.hxx>
#include <JTBase_FileHeader.hxx>
#include <JTBase_GUID.hxx>

#include <Base_FileModel.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class JTDS_LSG;
class JTE_PartitionNodeElement;

//! A JT file in memory: its header, its data segments by TOC index (slot
//! i + 1 holds TOC entry i; slot 0 and index -1 stand for no segment) and
//! by segment ID, and the models of further files written with it.
class VELTO_EXPORT JTBase_Model
    : public Base_FileModel<opencascade::handle<JTBase_DataSegment>, opencascade::handle<JTBase_FileHeader> >,
      public std::enable_shared_from_this<JTBase_Model>
{
public:
    typedef Base_FileModel<opencascade::handle<JTBase_DataSegment>, opencascade::handle<JTBase_FileHeader> > BaseType;
    typedef std::unordered_map<JTBase_GUID, JTBase_DataSegment*, JTBase_GUIDHasher>                    IdMap;

    //! A new, empty header and no segment.
    JTBase_Model();
    ~JTBase_Model() override;

    //! Appends the current root (possibly none).
    void ComputeRoots() override;

    //! Stores the segment for TOC entry theIndex and enters it into the ID
    //! map (when two segments share an ID the first entered stays).
    void AddDataSegment (int theIndex, const opencascade::handle<JTBase_DataSegment>& theSegment);

    //! Appends a segment after the last one.
    void AppendDataSegment (const opencascade::handle<JTBase_DataSegment>& theSegment);

    //! The number of real segments.
    int NbDataSegments() const { return EntityIndexMap().Extent() - 1; }

    //! Enters every segment into the ID map again, after IDs were changed
    //! (when two segments share an ID the first stays).
    void ReindexSegments();

    //! The segment with the ID, or none.
    opencascade::handle<JTBase_DataSegment> DataSegment (const JTBase_GUID& theId) const;
    bool HasDataSegment (const JTBase_GUID& theId) const { return myIdMap.count (theId) > 0; }

    //! The segment the header names as logical scene graph, or none.
    opencascade::handle<JTDS_LSG> LSG() const;

    //! The LSG's root partition node, or none.
    opencascade::handle<JTE_PartitionNodeElement> Root() const;

    //! The root partition node's file name; nothing happens (or the empty
    //! text comes back) without a root.
    void SetFileName (const TCollection_ExtendedString& theName);
    TCollection_ExtendedString FileName() const;

    //! Releases the references between the elements of every segment.
    void ClearReferences();

    std::vector<std::shared_ptr<JTBase_Model> >&       ChildModels() { return myChildModels; }
    const std::vector<std::shared_ptr<JTBase_Model> >& ChildModels() const { return myChildModels; }

private:
    IdMap                                       myIdMap;
    std::vector<std::shared_ptr<JTBase_Model> > myChildModels;
};

} // namespace internal
} // namespace velto

#endif
