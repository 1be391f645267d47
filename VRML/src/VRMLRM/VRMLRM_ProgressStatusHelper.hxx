#ifndef _VRMLRM_ProgressStatusHelper_HeaderFile
#define _VRMLRM_ProgressStatusHelper_HeaderFile

#include <Base_Macro.hxx>
#include <Base_ProgressScope.hxx>

#include <boost/utility/string_view.hpp>

namespace velto {
namespace internal {

//! Moves a parse's progress by the bytes of text it consumed. Reporting
//! every call would cost more than small statements take to read, so
//! only every theStep-th call reports.
class VELTO_EXPORT VRMLRM_ProgressStatusHelper
{
public:
    typedef boost::string_view ViewType;

    //! theView is the parser's own view, watched as it shrinks; it must
    //! outlive the helper.
    VRMLRM_ProgressStatusHelper (const Base_ProgressStatus& theStatus, const ViewType& theView, int theStep);

    //! Called before each statement the parser reads.
    void Update();

private:
    const ViewType&    myView;
    Base_ProgressScope myScope;
    size_t             myLastSize;
    int                myCounter;
    int                myStep;
};

} // namespace internal
} // namespace velto

#endif
