#include <VRMLBase_UnreadNodes.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

void VRMLBase_UnreadNodes::Count (const std::string& theType, const char* const* theKinds)
{
    for (const char* const* aKind = theKinds; *aKind; ++aKind) {
        if (theType == *aKind) {
            ++myCounts[theType];
            return;
        }
    }
}

void VRMLBase_UnreadNodes::Tell() const
{
    for (const auto& aCount : myCounts) {
        VELTO_LOG_WARNING ("VRML: " << aCount.second << " " << aCount.first.c_str() << " node(s) are not read");
    }
    if (myHiddenChoices > 0) {
        VELTO_LOG_WARNING ("VRML: " << myHiddenChoices << " hidden Switch choice(s) are not read");
    }
}

} // namespace internal
} // namespace velto
