#include <VRMLBase_ReadGuard.hxx>

#include <Base_Logger.hxx>

#include <algorithm>
#include <cstdio>
#include <string>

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
        // A control byte or a byte of another encoding is named by its
        // value: copied as it stands it would garble the log.
        const unsigned char aByte = static_cast<unsigned char> (theView.front());
        char                aText[8];
        if (aByte >= 0x20 && aByte < 0x7F) {
            std::snprintf (aText, sizeof (aText), "%c", aByte);
        } else {
            std::snprintf (aText, sizeof (aText), "\\x%02X", aByte);
        }
        std::string aWhere;
        if (myText && theView.data() >= myText && theView.data() < myText + myTextSize) {
            const size_t anOffset = static_cast<size_t> (theView.data() - myText);
            aWhere = " at byte " + std::to_string (anOffset) + " (line "
                   + std::to_string (1 + std::count (myText, theView.data(), '\n')) + ")";
        }
        VELTO_LOG_WARNING ("VRML: unexpected character '" << aText << "' passed over" << aWhere
                                                         << ": expected a node, a field or a keyword there");
    }
    theView.remove_prefix (1);
    return true;
}

} // namespace internal
} // namespace velto
