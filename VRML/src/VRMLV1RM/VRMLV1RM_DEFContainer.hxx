#ifndef _VRMLV1RM_DEFContainer_HeaderFile
#define _VRMLV1RM_DEFContainer_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>
#include <VRMLV1Schema_Group.hxx>
#include <VeltoHash.hxx>

#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! The DEF names of one VRML 1.0 parse and the USE places waiting for them.
//!
//! A USE is never filled when it is read: its place waits under its name.
//! When the name is defined again, the waiting places receive the
//! definition in force before the new one; at the end of the file every
//! place still waiting receives the last definition of its name. A place is
//! a group and the index of its child entry, so no address into a growing
//! list is kept.
class VELTO_EXPORT VRMLV1RM_DEFContainer
{
public:
    typedef Base_String::StringType                                 StringType;
    typedef VRMLV1Schema_EntityPtr                                  EntityPtr;
    typedef std::pair<boost::intrusive_ptr<VRMLV1Schema_Group>, size_t> SlotType;
    typedef std::vector<SlotType>                                   SlotList;

    //! Records a definition: places waiting for the name first receive the
    //! definition it replaces.
    void AddDef (const StringType& theName, const EntityPtr& theEntity);
    //! Appends a waiting place to the name's list.
    void AddUse (const StringType& theName, const SlotType& theSlot);
    //! Hands theEntity to every place waiting for the name, then forgets them.
    void TryPerform (const StringType& theName, const EntityPtr& theEntity);
    //! Fills each place with theEntity, except where theEntity holds the
    //! place's group: a group never contains itself (the place stays empty,
    //! with a WARNING).
    static void PerformVector (const EntityPtr& theEntity, const SlotList& theSlots);
    //! At the end of the file: every waiting place receives the last
    //! definition of its name; names never defined leave their places empty
    //! (with a WARNING).
    void PerformAllConnections();

private:
    std::unordered_map<StringType, EntityPtr, VeltoHash<StringType>, VeltoEqual<StringType>> myDefinitions;
    std::unordered_map<StringType, SlotList, VeltoHash<StringType>, VeltoEqual<StringType>>  myPending;
};

} // namespace internal
} // namespace velto

#endif
