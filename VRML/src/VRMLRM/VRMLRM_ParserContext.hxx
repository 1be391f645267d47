#ifndef _VRMLRM_ParserContext_HeaderFile
#define _VRMLRM_ParserContext_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>
#include <VRMLBase_ReadGuard.hxx>
#include <VRMLBase_UnreadNodes.hxx>

#include <map>
#include <string>
#include <VeltoHash.hxx>

#include <boost/utility/string_view.hpp>

#include <memory>
#include <string>
#include <unordered_map>

namespace velto {
namespace internal {

class VRMLRM_DEFContainer;
class VRMLRM_Driver;

//! What the readers of one VRML 2.0 text share: the file's path (to find
//! textures beside it), its DEF names, the PROTOs it declares, and the
//! guards that keep hostile text from running away.
class VELTO_EXPORT VRMLRM_ParserContext : public VRMLBase_ReadGuard
{
public:
    typedef Base_String::StringType          StringType;
    typedef std::shared_ptr<VRMLRM_Driver>   DriverPtr;
    typedef boost::string_view               ViewType;

    //! PROTO instances nested deeper than this give nothing.
    static constexpr int THE_MAX_INSTANCE_DEPTH = 32;
    //! The text all PROTO instances of a parse may expand to: this, or 16
    //! times the file's text when that is more. Each instance counts
    //! THE_INSTANCE_COST bytes more.
    static constexpr size_t THE_MIN_EXPANSION_BUDGET = size_t (1) << 20;
    static constexpr size_t THE_INSTANCE_COST        = 32;
    //! The nodes all PROTO instances of a parse may give (each node read
    //! inside an instance counts, nested instances too): this, or one per
    //! THE_BYTES_PER_EXPANDED_NODE bytes of the file's text when that is
    //! more. PROTOs of bare nodes that instantiate each other would
    //! otherwise turn a few hundred bytes into hundreds of shapes to mesh,
    //! within the text budget. An honest body spends tens of bytes on each
    //! node, so the text budget stops it before this one does.
    static constexpr size_t THE_MIN_EXPANDED_NODES      = 64;
    static constexpr size_t THE_BYTES_PER_EXPANDED_NODE = 2;

    VRMLRM_ParserContext (const std::string& theFilePath, VRMLRM_DEFContainer& theDefinitions);

    //! Sets the expansion budget from the size of the text read.
    void SetTextSize (size_t theSize);

    const std::string&   FilePath() const { return myFilePath; }
    VRMLRM_DEFContainer& Definitions() { return *myDefinitions; }
    //! Reads the DEF names in theDefinitions from now on (those of a PROTO
    //! instance); gives the container in use till now.
    VRMLRM_DEFContainer& SetDefinitions (VRMLRM_DEFContainer& theDefinitions)
    {
        VRMLRM_DEFContainer& aPrevious = *myDefinitions;
        myDefinitions                  = &theDefinitions;
        return aPrevious;
    }

    //! The built-in driver of a node type of the language; for another
    //! word a PROTO or EXTERNPROTO of this text first, then a built-in
    //! driver (EditableTransform); null when neither has it.
    DriverPtr FindDriver (const StringType& theType) const;
    //! The first PROTO of a name stays.
    void AddProtoDriver (const StringType& theName, const DriverPtr& theDriver);

    //! Enters an instance of PROTO theName that expands to theSize bytes;
    //! false (with a WARNING, once) when that passes the instance depth or
    //! the expansion budget: the instance then gives nothing. LeaveInstance()
    //! each successful EnterInstance().
    bool EnterInstance (const StringType& theName, size_t theSize);
    void LeaveInstance() { --myInstanceDepth; }
    //! Counts one node read inside an instance against the budget of
    //! expanded nodes; nodes outside every instance are the file's own.
    void CountNode()
    {
        if (myInstanceDepth > 0 && myNodeBudget > 0) {
            --myNodeBudget;
        }
    }

    //! Counts a node of theType that no driver reads, when it is of a kind
    //! that carries content (geometry, lights, viewpoints, inlined files).
    void CountUnread (const StringType& theType);
    //! Tells, once per type, the nodes CountUnread() counted, and the IS
    //! references that name nothing of their PROTO's interface.
    void TellUnread() const;
    //! Counts PROTO theName, whose body holds theIs ("field IS name"), an
    //! IS of a name its interface does not declare (once per PROTO and IS).
    void CountUndeclaredIs (const StringType& theName, const std::string& theIs);
    //! Counts a node of theType, geometry that is not read.
    void CountLost (const std::string& theType) { myUnread.CountLost (theType); }
    //! Counts an Inline none of whose urls names a file in the model's folder.
    void CountMissingInline (const std::string& theUrl) { myUnread.CountMissingInline (theUrl); }
    //! Counts an IndexedLineSet whose Color node is not read.
    void CountLineSetColours() { myUnread.CountLineSetColours(); }
    //! Counts choices of a Switch node that it does not show.
    void CountHiddenChoices (size_t theNb) { myUnread.CountHiddenChoices (theNb); }
    //! Counts an instance of the EXTERNPROTO theName, declared at theUrl,
    //! which is not fetched (theIsReadAsTransform: see VRMLBase_UnreadNodes).
    void CountExternInstance (const StringType& theName, const StringType& theUrl, bool theIsReadAsTransform = false)
    {
        myUnread.CountExternInstance (theName.c_str(), theUrl.c_str(), theIsReadAsTransform);
    }

private:
    std::string          myFilePath;
    VRMLRM_DEFContainer* myDefinitions;
    std::unordered_map<StringType, DriverPtr, VeltoHash<StringType>, VeltoEqual<StringType>> myProtoDrivers;
    int                  myInstanceDepth = 0;
    size_t               myExpansionBudget = THE_MIN_EXPANSION_BUDGET;
    size_t               myNodeBudget      = THE_MIN_EXPANDED_NODES;
    bool                 myHasRefusedInstance = false;
    VRMLBase_UnreadNodes myUnread;
    //! PROTO names with the first IS of their body naming nothing declared.
    std::map<std::string, std::string> myUndeclaredIs;
};

} // namespace internal
} // namespace velto

#endif
