#ifndef _VRMLV1RM_ParserContext_HeaderFile
#define _VRMLV1RM_ParserContext_HeaderFile

#include <Base_Macro.hxx>
#include <VRMLBase_ReadGuard.hxx>
#include <VRMLBase_UnreadNodes.hxx>
#include <VRMLRM_EntitySignature.hxx>
#include <VRMLV1RM_DEFContainer.hxx>

#include <memory>
#include <string>

namespace velto {
namespace internal {

class VRMLV1RM_Driver;

//! What the readers of one VRML 1.0 text share: the file's path (to find
//! textures beside it), its DEF names, and the guards that keep hostile
//! text from running away.
class VELTO_EXPORT VRMLV1RM_ParserContext : public VRMLBase_ReadGuard
{
public:
    typedef Base_String::StringType          StringType;
    typedef std::shared_ptr<VRMLV1RM_Driver> DriverPtr;

    VRMLV1RM_ParserContext (const std::string& theFilePath, VRMLV1RM_DEFContainer& theDefinitions);

    const std::string&     FilePath() const { return myFilePath; }
    VRMLV1RM_DEFContainer& Definitions() { return myDefinitions; }

    //! The driver of a node type word; null for types not read.
    DriverPtr FindDriver (const StringType& theType) const;

    //! Records theEntity under the signature's name when it is a DEF.
    void TryAddDefNode (const VRMLRM_EntitySignature& theSignature, const VRMLV1Schema_EntityPtr& theEntity);
    //! Records the child entry theSlot under the signature's name when it is a USE.
    void TryAddUseNode (const VRMLRM_EntitySignature& theSignature, const VRMLV1RM_DEFContainer::SlotType& theSlot);

    //! Counts a node of theType that no driver reads, when it is of a kind
    //! that carries content (lights, cameras, inlined files).
    void CountUnread (const StringType& theType);
    //! Tells, once per type, the nodes CountUnread() counted, and the
    //! nodes of types VRML 1.0 does not have.
    void TellUnread() const;
    //! Counts choices of a Switch node that it does not show.
    void CountHiddenChoices (size_t theNb) { myUnread.CountHiddenChoices (theNb); }

private:
    std::string            myFilePath;
    VRMLV1RM_DEFContainer& myDefinitions;
    VRMLBase_UnreadNodes   myUnread;
    //! Nodes of types VRML 1.0 does not have (passed over with all they
    //! hold), and the first one's type.
    size_t                 myNbUnknown = 0;
    std::string            myFirstUnknown;
};

} // namespace internal
} // namespace velto

#endif
