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

void VRMLBase_UnreadNodes::CountForeign (const std::string& theType)
{
    if (myNbForeign++ == 0) {
        // Bytes of another encoding would garble the log: the name is told
        // in printable ASCII, at most 40 characters of it.
        for (const char c : theType.substr (0, 40)) {
            myFirstForeign += (c >= 0x20 && c < 0x7F) ? c : '?';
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
    if (myNbForeign > 0) {
        VELTO_LOG_ERROR ("VRML: " << myNbForeign << " node(s) of a type the language does not have and no PROTO declares (the first: \""
                                  << myFirstForeign.c_str() << "\") are left out with all they hold");
    }
}

} // namespace internal
} // namespace velto
