/*
 * Keeps the segments of a JT file and finds them by table index or by ID. The base class's table
 * owns them through handles, while the ID map holds plain pointers to the same objects, so a
 * segment being replaced must leave the map first. The scene graph, its root node and the file
 * name are looked up again through the header's segment ID on every call.
 */
#include <JTBase_Model.hxx>

#include <JTDS_LSG.hxx>
#include <JTE_PartitionNodeElement.hxx>

namespace velto {
namespace internal {

JTBase_Model::JTBase_Model() : BaseType (new JTBase_FileHeader(), -1) {}

JTBase_Model::~JTBase_Model()
{
    ClearReferences();
}

void JTBase_Model::ComputeRoots()
{
    myRoots.Append (Root());
}

void JTBase_Model::AddDataSegment (int theIndex, const opencascade::handle<JTBase_DataSegment>& theSegment)
{
    const opencascade::handle<JTBase_DataSegment> anOld = Find (theIndex);
    if (!anOld.IsNull()) {
        IdMap::iterator anIt = myIdMap.find (anOld->SegmentId());
        // The pointer is compared because another segment with the same ID may have been entered
        // first; that entry must survive.
        if (anIt != myIdMap.end() && anIt->second == anOld.get()) {
            myIdMap.erase (anIt);
        }
    }
    if (!Bind (theIndex, theSegment)) {
        return;
    }
    if (!theSegment.IsNull()) {
        myIdMap.emplace (theSegment->SegmentId(), theSegment.get());
    }
}

void JTBase_Model::AppendDataSegment (const opencascade::handle<JTBase_DataSegment>& theSegment)
{
    // Slot 0 is no segment: with three segments the table has four slots, and the new index is 3.
    AddDataSegment (Entities().Length() - 1, theSegment);
}

void JTBase_Model::ReindexSegments()
{
    myIdMap.clear();
    for (EntityTable::Iterator anIt (Entities()); anIt.More(); anIt.Next()) {
        if (!anIt.Value().IsNull()) {
            myIdMap.emplace (anIt.Value()->SegmentId(), anIt.Value().get());
        }
    }
}

opencascade::handle<JTBase_DataSegment> JTBase_Model::DataSegment (const JTBase_GUID& theId) const
{
    IdMap::const_iterator anIt = myIdMap.find (theId);
    // OCCT handles count references inside the object, so one made from the plain pointer shares
    // ownership with the table.
    return anIt == myIdMap.end() ? opencascade::handle<JTBase_DataSegment>() : opencascade::handle<JTBase_DataSegment> (anIt->second);
}

opencascade::handle<JTDS_LSG> JTBase_Model::LSG() const
{
    // The cast gives none when the named segment is of another type.
    return opencascade::handle<JTDS_LSG>::DownCast (DataSegment (Header()->LSGSegmentId));
}

opencascade::handle<JTE_PartitionNodeElement> JTBase_Model::Root() const
{
    const opencascade::handle<JTDS_LSG> anLSG = LSG();
    return anLSG.IsNull() ? opencascade::handle<JTE_PartitionNodeElement>() : anLSG->Root();
}

void JTBase_Model::SetFileName (const TCollection_ExtendedString& theName)
{
    const opencascade::handle<JTE_PartitionNodeElement> aRoot = Root();
    if (!aRoot.IsNull()) {
        aRoot->FileName = theName;
    }
}

TCollection_ExtendedString JTBase_Model::FileName() const
{
    const opencascade::handle<JTE_PartitionNodeElement> aRoot = Root();
    return aRoot.IsNull() ? TCollection_ExtendedString() : aRoot->FileName;
}

void JTBase_Model::ClearReferences()
{
    for (EntityTable::Iterator anIt (Entities()); anIt.More(); anIt.Next()) {
        if (!anIt.Value().IsNull()) {
            anIt.Value()->ClearReferences();
        }
    }
}

} // namespace internal
} // namespace velto
