#ifndef _VRMLV1RM_Parser_HeaderFile
#define _VRMLV1RM_Parser_HeaderFile

#include <Base_Macro.hxx>
#include <Base_ProgressStatus.hxx>
#include <VRMLRM_EntitySignature.hxx>
#include <VRMLV1Schema_Group.hxx>

#include <boost/utility/string_view.hpp>

#include <memory>
#include <string>

namespace velto {
namespace internal {

class VRMLRM_ProgressStatusHelper;
class VRMLV1RM_ParserContext;

//! Reads the text of one VRML 1.0 file into a tree of VRML 1.0 nodes under
//! one root group: statement by statement, each node's body through the
//! driver of its type; USE references are connected at the end.
class VELTO_EXPORT VRMLV1RM_Parser
{
public:
    typedef boost::string_view                       ViewType;
    typedef boost::intrusive_ptr<VRMLV1Schema_Group> RootType;
    typedef VRMLV1Schema_EntityPtr                   EntityPtr;

    //! theStatus may be null: no progress, no cancellation.
    VRMLV1RM_Parser (const std::string& theFilePath, const Base_ProgressStatus* theStatus = nullptr);
    ~VRMLV1RM_Parser();

    //! Reads the file (memory-mapped); null when it cannot be opened.
    RootType Parse();
    //! Reads the text in theView (advanced past what was read).
    RootType Parse (ViewType& theView);

    //! The text nested too deep to be read: the tree is incomplete.
    bool HasFailed() const { return myHasFailed; }

private:
    void ParseRootSeparator (const VRMLRM_EntitySignature& theSignature,
                             ViewType&                     theView,
                             VRMLV1RM_ParserContext&       theContext,
                             EntityPtr&                    theEntity);
    void ParseEntity (const VRMLRM_EntitySignature& theSignature,
                      ViewType&                     theView,
                      VRMLV1RM_ParserContext&       theContext,
                      EntityPtr&                    theEntity);
    void Step();

    std::string                                  myFilePath;
    std::unique_ptr<Base_ProgressStatus>         myStatus;
    std::shared_ptr<VRMLRM_ProgressStatusHelper> myProgress;
    bool                                         myHasFailed = false;
};

} // namespace internal
} // namespace velto

#endif
