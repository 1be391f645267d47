#ifndef _VRMLRM_Parser_HeaderFile
#define _VRMLRM_Parser_HeaderFile

#include <Base_Macro.hxx>
#include <Base_ProgressStatus.hxx>
#include <X3DGrouping_Transform.hxx>

#include <boost/utility/string_view.hpp>

#include <memory>
#include <string>

namespace velto {
namespace internal {

//! Reads the text of one VRML 2.0 file into a tree of X3D nodes under one
//! root Transform: statement by statement, each node's body through the
//! driver of its type; USE references are connected at the end.
class VELTO_EXPORT VRMLRM_Parser
{
public:
    typedef boost::string_view                         ViewType;
    typedef opencascade::handle<X3DGrouping_Transform> RootType;

    //! theStatus may be null: no progress, no cancellation.
    VRMLRM_Parser (const std::string& theFilePath, const Base_ProgressStatus* theStatus = nullptr);

    //! Reads the file (memory-mapped); null when it cannot be opened.
    RootType Parse();
    //! Reads the text in theView (advanced past what was read).
    RootType Parse (ViewType& theView);

    //! The text nested too deep to be read: the tree is incomplete.
    bool HasFailed() const { return myHasFailed; }

private:
    std::string                          myFilePath;
    std::unique_ptr<Base_ProgressStatus> myStatus;
    bool                                 myHasFailed = false;
};

} // namespace internal
} // namespace velto

#endif
