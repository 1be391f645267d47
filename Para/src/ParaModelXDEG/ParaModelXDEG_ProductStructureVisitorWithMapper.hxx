#ifndef _ParaModelXDEG_ProductStructureVisitorWithMapper_HeaderFile
#define _ParaModelXDEG_ProductStructureVisitorWithMapper_HeaderFile

#include <ParaBase_CombinedEntityVisitor.hxx>
#include <ParaSchema_ASSEMBLY.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaSchema_INSTANCE.hxx>
#include <ParaSchema_PART_XMT_BLOCK.hxx>
#include <ParaSchema_POINTER_LIS_BLOCK.hxx>
#include <ParaSchema_WORLD.hxx>

#include <Base_Logger.hxx>
#include <ModelData_ElementTarget.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>

#include <boost/functional/hash.hpp>

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

//! The walk of an XT model's product structure (WORLD, blocks, ASSEMBLY,
//! INSTANCE, BODY) that hands every structural node to a mapper T: T::Map
//! makes what a node becomes (once per node), T::VisitEnter and
//! T::VisitLeave connect it where the walk stands. A node met again is
//! entered again with its first target, but its children are not walked
//! again, so that shared parts and assemblies stay shared.
//!
//! A node met while it is still open on the walk's path (an assembly that
//! instances itself, a block that lists itself) is left out with a warning:
//! connecting it would make the scene graph a cycle.
//!
//! The walk recurses: an instance that would place its part or assembly
//! deeper than MaxLevels levels of assemblies and bodies is left out, and
//! counted for the caller to tell as lost content.
template <typename T>
class ParaModelXDEG_ProductStructureVisitorWithMapper : public ParaBase_CombinedEntityVisitor
{
public:
    //! The deepest level a part or assembly is read at, the root being at 1:
    //! as deep as the other readers' product structures (STEP, 3dm, Collada,
    //! JT), so that a model any of them read, written as XT, is read back
    //! whole.
    static constexpr size_t MaxLevels = 1025;

    typedef opencascade::handle<ModelData_ElementTarget>       TargetHandle;
    typedef std::pair<const ParaBase_Entity* const, TargetHandle> MapValue;
    typedef std::unordered_map<const ParaBase_Entity*, TargetHandle, boost::hash<const ParaBase_Entity*>,
                               std::equal_to<const ParaBase_Entity*>, NCollection_StdAllocator<MapValue>>
        MapType;

    explicit ParaModelXDEG_ProductStructureVisitorWithMapper (T& theMapper)
        : myAllocator (new NCollection_IncAllocator (24600)),
          myMap (0, boost::hash<const ParaBase_Entity*>(), std::equal_to<const ParaBase_Entity*>(),
                 NCollection_StdAllocator<MapValue> (myAllocator)),
          myMapper (&theMapper),
          myLevel (0),
          myNbTooDeep (0)
    {
        myMap.max_load_factor (1.0f);
    }

    using ParaBase_CombinedEntityVisitor::VisitEnter;
    using ParaBase_CombinedEntityVisitor::VisitLeave;

    bool VisitEnter (const WORLD& theNode) override { return enterContainer (theNode); }
    void VisitLeave (const WORLD& theNode) override { leaveContainer (theNode); }
    bool VisitEnter (const PART_XMT_BLOCK& theNode) override { return enterContainer (theNode); }
    void VisitLeave (const PART_XMT_BLOCK& theNode) override { leaveContainer (theNode); }
    bool VisitEnter (const POINTER_LIS_BLOCK& theNode) override { return enterContainer (theNode); }
    void VisitLeave (const POINTER_LIS_BLOCK& theNode) override { leaveContainer (theNode); }

    bool VisitEnter (const ASSEMBLY& theNode) override { return enterLevel (theNode); }
    void VisitLeave (const ASSEMBLY& theNode) override { leaveLevel (theNode); }
    bool VisitEnter (const BODY& theNode) override { return enterLevel (theNode); }
    void VisitLeave (const BODY& theNode) override { leaveLevel (theNode); }

    bool VisitEnter (const INSTANCE& theNode) override
    {
        if (myLevel >= MaxLevels) {
            ++myNbTooDeep;
            myEntered.push_back (false);
            return false;
        }
        return enter (theNode);
    }
    void VisitLeave (const INSTANCE& theNode) override { leave (theNode); }

    //! Attributes, transforms, geometry and topology are not walked.
    bool DoVisit (const ParaBase_Entity&) override { return false; }

    //! The instances left out as deeper than MaxLevels.
    size_t NbTooDeep() const { return myNbTooDeep; }

private:
    //! An assembly or a body: one level deeper while it is open.
    template <typename N>
    bool enterLevel (const N& theNode)
    {
        const bool isFirst = enter (theNode);
        if (myEntered.back()) {
            ++myLevel;
        }
        return isFirst;
    }

    template <typename N>
    void leaveLevel (const N& theNode)
    {
        if (!myEntered.empty() && myEntered.back()) {
            --myLevel;
        }
        leave (theNode);
    }

    bool enterContainer (const ParaBase_Entity& theNode)
    {
        const bool isOpen = myOpen.insert (&theNode).second;
        myEntered.push_back (isOpen);
        if (!isOpen) {
            VELTO_LOG_WARNING (ParaBase_Entity::MessageName (theNode.Tag()) << " lists itself among its parts: left out there");
        }
        return isOpen;
    }

    void leaveContainer (const ParaBase_Entity& theNode)
    {
        if (popEntered()) {
            myOpen.erase (&theNode);
        }
    }

    template <typename N>
    bool enter (const N& theNode)
    {
        if (!myOpen.insert (&theNode).second) {
            VELTO_LOG_WARNING (ParaBase_Entity::MessageName (theNode.Tag()) << " is placed inside itself: left out there");
            myEntered.push_back (false);
            return false;
        }
        myEntered.push_back (true);
        auto       aFound   = myMap.find (&theNode);
        const bool isFirst  = aFound == myMap.end();
        if (isFirst) {
            aFound = myMap.emplace (&theNode, myMapper->Map (theNode)).first;
        }
        myMapper->VisitEnter (theNode, aFound->second, isFirst);
        return isFirst;
    }

    template <typename N>
    void leave (const N& theNode)
    {
        if (!popEntered()) {
            return;
        }
        myOpen.erase (&theNode);
        TargetHandle& aTarget = myMap[&theNode];
        myMapper->VisitLeave (theNode, aTarget);
    }

    bool popEntered()
    {
        if (myEntered.empty()) {
            return false;
        }
        const bool isEntered = myEntered.back();
        myEntered.pop_back();
        return isEntered;
    }

private:
    opencascade::handle<NCollection_IncAllocator> myAllocator;
    MapType                                       myMap;
    T*                                            myMapper;
    std::unordered_set<const ParaBase_Entity*>    myOpen;    //!< the nodes on the walk's path
    std::vector<bool>                             myEntered; //!< per open visit: whether it was entered
    size_t                                        myLevel;     //!< the assemblies and bodies open
    size_t                                        myNbTooDeep; //!< the instances left out as too deep
};

} // namespace internal
} // namespace velto

#endif
