/*
 * Bounds the reading of one VRML text and logs the damage found in it. A reader pairs Enter() with
 * Leave() around each nested node and hands PassOverStray() its view when no step takes the next
 * byte. Reports name a place only after SetText(), because Where() measures from the start of that
 * buffer, which has to stay alive meanwhile. The once-only flags are not reset here, so a guard
 * serves one text.
 */
#include <VRMLBase_ReadGuard.hxx>

#include <Base_Logger.hxx>

#include <algorithm>
#include <cstdio>
#include <string>

namespace velto {
namespace internal {

bool VRMLBase_ReadGuard::Enter()
{
    // Level 512 is still entered and the 513th is refused. A refused call leaves myDepth as it
    // was, so a Leave() after it would let later nodes nest one level too deep.
    if (myDepth >= THE_MAX_DEPTH) {
        if (!myHasFailed) {
            VELTO_LOG_ERROR ("VRML: nodes nested deeper than " << THE_MAX_DEPTH << " levels; the file is not read");
        }
        // The failure stays set after the nesting unwinds, so HasFailed() can be asked once the
        // recursion is over.
        myHasFailed = true;
        return false;
    }
    ++myDepth;
    return true;
}

std::string VRMLBase_ReadGuard::Where (const char* theByte) const
{
    // The end of the text counts as outside, so a report made there carries no place.
    if (!myText || theByte < myText || theByte >= myText + myTextSize) {
        return std::string();
    }
    return " at byte " + std::to_string (static_cast<size_t> (theByte - myText)) + " (line "
         + std::to_string (1 + std::count (myText, theByte, '\n')) + ")";
}

bool VRMLBase_ReadGuard::PassOverStray (ViewType& theView)
{
    if (theView.empty()) {
        return false;
    }
    if (theView.front() == '}' || theView.front() == ']') {
        // A bracket that closes nothing: the brackets before it do not
        // balance, so a node or list around it was closed early or read at
        // the wrong level, and what it held is cut off.
        if (!myHasStrayBracket) {
            // Brackets have a flag apart from other stray bytes, so an earlier stray comma does
            // not hide this more serious report.
            myHasStrayBracket = true;
            VELTO_LOG_ERROR ("VRML: a '" << theView.front() << "'" << Where (theView.data())
                                         << " closes no node or list: the nodes around it are cut, and what they held may be lost");
        }
        // The byte goes only after the report, which still reads it from the front of the view.
        theView.remove_prefix (1);
        return true;
    }
    if (!myHasStray) {
        myHasStray = true;
        // A control byte or a byte of another encoding is named by its
        // value: copied as it stands it would garble the log.
        const unsigned char aByte = static_cast<unsigned char> (theView.front());
        // The longest form, such as \xE9, takes four characters and the closing null. The unsigned
        // byte matters: a negative char would print as FFFFFFE9.
        char                aText[8];
        if (aByte >= 0x20 && aByte < 0x7F) {
            std::snprintf (aText, sizeof (aText), "%c", aByte);
        } else {
            std::snprintf (aText, sizeof (aText), "\\x%02X", aByte);
        }
        VELTO_LOG_WARNING ("VRML: unexpected character '" << aText << "' passed over" << Where (theView.data())
                                                         << ": expected a node, a field or a keyword there");
    }
    theView.remove_prefix (1);
    return true;
}

void VRMLBase_ReadGuard::TellUnopenedBody (const char* theAt, const std::string& theType)
{
    if (myHasUnopenedBody) {
        return;
    }
    myHasUnopenedBody = true;
    VELTO_LOG_ERROR ("VRML: a '{' is missing" << Where (theAt) << " to open the body of the " << (theType.empty() ? std::string ("node") : theType)
                                              << ": the text from there is read as its fields, and what it held may be lost");
}

void VRMLBase_ReadGuard::TellMissingTexture (const std::string& theUrl, bool theIsOutside)
{
    // The set remembers the url alone, so a url told once is not told again, even with the other
    // value of theIsOutside.
    if (!myMissingTextures.insert (theUrl).second) {
        return;
    }
    if (theIsOutside) {
        VELTO_LOG_WARNING ("VRML: the texture file \"" << theUrl.c_str()
                                                     << "\" leads out of the file's folder to a file that is no image; the texture is left out");
    } else {
        VELTO_LOG_WARNING ("VRML: the texture file \"" << theUrl.c_str() << "\" is not found from the file's folder; the texture is left out");
    }
}

void VRMLBase_ReadGuard::TellBadGeometryValue (const char* theAt, const char* theNode, const char* theField, bool theIsLeftOut)
{
    if (myHasBadGeometryValue) {
        return;
    }
    myHasBadGeometryValue = true;
    VELTO_LOG_ERROR ("VRML: the \"" << theField << "\" of a " << theNode << Where (theAt)
                                   << " does not read: " << (theIsLeftOut ? "it is left out" : "its numbers from there keep their defaults")
                                   << ", and the geometry it places or shapes may be wrong");
}

void VRMLBase_ReadGuard::TellSkippedNodes (const char* theBody, const std::string& theField)
{
    // A null body returns before the flag is set, so it does not use up the one report.
    if (!theBody || myHasSkippedNodes) {
        return;
    }
    myHasSkippedNodes = true;
    const std::string aWhere = Where (theBody);
    if (theField.empty()) {
        VELTO_LOG_ERROR ("VRML: a node body" << aWhere << " that follows no node or field is passed over: the nodes in it are lost");
    } else {
        VELTO_LOG_ERROR ("VRML: a node body" << aWhere << ", after \"" << theField
                                             << "\", which names no node or field read there, is passed over: the nodes in it are lost");
    }
}

} // namespace internal
} // namespace velto
