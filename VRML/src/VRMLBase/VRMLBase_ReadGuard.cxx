#include <VRMLBase_ReadGuard.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

bool VRMLBase_ReadGuard::Enter()
{
    if (myDepth >= THE_MAX_DEPTH) {
        if (!myHasFailed) {
            VELTO_LOG_ERROR ("VRML: nodes nested deeper than " << THE_MAX_DEPTH << " levels; the file is not read");
        }
        myHasFailed = true;
        return false;
    }
    ++myDepth;
    return true;
}

bool VRMLBase_ReadGuard::PassOverStray (ViewType& theView)
{
    if (theView.empty()) {
        return false;
    }
    if (!myHasStray) {
        myHasStray = true;
        VELTO_LOG_WARNING ("VRML: unexpected character '" << theView.front() << "' passed over");
    }
    theView.remove_prefix (1);
    return true;
}

} // namespace internal
} // namespace velto
