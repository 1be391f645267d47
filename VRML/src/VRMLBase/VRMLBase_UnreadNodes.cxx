/*
 * Keeps tallies of what a VRML reader leaves out and turns them into log messages at the end. The
 * counting methods run while the text is read and log nothing; Tell() then writes the warnings
 * first and the errors for lost geometry and foreign types after them. The maps are ordered by
 * name, so equal input gives messages in the same order. Tell() clears nothing, so a second call
 * repeats them all.
 */
#include <VRMLBase_UnreadNodes.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

namespace {

//! Counts theType in theCounts when it is one of theKinds (a list ending with a null).
void VRMLBase_UnreadNodes_Count (const std::string& theType, const char* const* theKinds, std::map<std::string, size_t>& theCounts)
{
    // The match is exact, case included, and a type not in the list is ignored without a trace. A
    // list without its closing null would be read past its end.
    for (const char* const* aKind = theKinds; *aKind; ++aKind) {
        if (theType == *aKind) {
            ++theCounts[theType];
            return;
        }
    }
}

} // namespace

void VRMLBase_UnreadNodes::Count (const std::string& theType, const char* const* theKinds)
{
    VRMLBase_UnreadNodes_Count (theType, theKinds, myCounts);
}

void VRMLBase_UnreadNodes::CountLost (const std::string& theType, const char* const* theKinds)
{
    VRMLBase_UnreadNodes_Count (theType, theKinds, myLost);
}

void VRMLBase_UnreadNodes::CountForeign (const std::string& theType)
{
    // The old value is tested, so only the first foreign type is kept, already cut and escaped for
    // the log.
    if (myNbForeign++ == 0) {
        myFirstForeign = Printable (theType, 40);
    }
}

void VRMLBase_UnreadNodes::CountExternInstance (const std::string& theName, const std::string& theUrl, bool theIsReadAsTransform)
{
    // A name met for the first time starts with a count of 0. A later instance of the same name
    // replaces the url, so the message shows the last one given.
    std::pair<std::string, size_t>& anEntry = (theIsReadAsTransform ? myExternRead : myExtern)[theName];
    anEntry.first = theUrl;
    ++anEntry.second;
}

void VRMLBase_UnreadNodes::TellUnknownUses (size_t theNbUses, const std::string& theFirst)
{
    if (theNbUses > 0) {
        VELTO_LOG_WARNING ("VRML: " << theNbUses << " USE reference(s) name no node a DEF gave (the first: \""
                                    << Printable (theFirst, 40).c_str() << "\"): they are left out");
    }
}

std::string VRMLBase_UnreadNodes::Printable (const std::string& theText, size_t theMax)
{
    std::string aText;
    // The limit counts bytes taken from theText, not characters written: 40 unprintable bytes give
    // 160 characters.
    for (const char c : theText.substr (0, theMax)) {
        if (c >= 0x20 && c < 0x7F) {
            aText += c;
        } else {
            static const char THE_DIGITS[] = "0123456789ABCDEF";
            // The shift and mask need the unsigned value: byte 0xE9 splits into 14 and 9 and is
            // written as \xE9.
            const unsigned char aByte = static_cast<unsigned char> (c);
            aText += "\\x";
            aText += THE_DIGITS[aByte >> 4];
            aText += THE_DIGITS[aByte & 15];
        }
    }
    return aText;
}

void VRMLBase_UnreadNodes::Tell() const
{
    // These names are logged as they stand, since Count() admits only names from its caller's
    // list.
    for (const auto& aCount : myCounts) {
        VELTO_LOG_WARNING ("VRML: " << aCount.second << " " << aCount.first.c_str() << " node(s) are not read");
    }
    if (myHiddenChoices > 0) {
        VELTO_LOG_WARNING ("VRML: " << myHiddenChoices << " hidden Switch choice(s) are not read");
    }
    if (myNbMissingInlines > 0) {
        VELTO_LOG_WARNING ("VRML: " << myNbMissingInlines << " Inline node(s) are not read: no file they name is in the model's folder (the first: \""
                                    << myFirstMissingInline.c_str() << "\")");
    }
    if (myLineSetColours > 0) {
        VELTO_LOG_WARNING ("VRML: the colours of " << myLineSetColours
                                                  << " IndexedLineSet node(s) are not read: their lines take their material's colour");
    }
    // Both maps hold a url and a count under each name; the address of the map tells which wording
    // applies.
    for (const auto* aMap : { &myExtern, &myExternRead }) {
        for (const auto& anExtern : *aMap) {
            VELTO_LOG_WARNING ("VRML: " << anExtern.second.second << " instance(s) of EXTERNPROTO " << Printable (anExtern.first, 40).c_str()
                                        << (aMap == &myExtern ? " are not read" : " are read as a Transform of their fields")
                                        << ": its body lies in another file (\"" << Printable (anExtern.second.first, 200).c_str()
                                        << "\"), which is not fetched");
        }
    }
    for (const auto& aLost : myLost) {
        VELTO_LOG_ERROR ("VRML: " << aLost.second << " " << aLost.first.c_str() << " node(s) are not read: the geometry they hold is lost");
    }
    if (myNbForeign > 0) {
        VELTO_LOG_ERROR ("VRML: " << myNbForeign << " node(s) of a type the language does not have and no PROTO declares (the first: \""
                                  << myFirstForeign.c_str() << "\") are left out with all they hold");
    }
}

} // namespace internal
} // namespace velto
